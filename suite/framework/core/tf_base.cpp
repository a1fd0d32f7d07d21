// The base block and object comparison of TF_BaseClass.  Portable.
#include "tf_base.h"

namespace framework {

void TF_BaseClass::ReadFrom(TF_BaseStream& stream, int32_t /*dataSize*/) {
  stream.ReadInt32();
  stream.SkipToEnd(kBaseBlockEnd);
}

void TF_BaseClass::WriteTo(TF_BaseStream& stream) {
  stream.WriteInt32(1);
  stream.WriteEnd(kBaseBlockEnd);
}

int TF_BaseClass::CompareObjects(const TF_BaseClass* p, const TF_BaseClass* q) {
  if (p == q) return 0;
  if (!p) return -1;
  if (!q) return 1;
  const int c = p->Compare(*q);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace framework
