// A settings object of each item type, as the report options store theirs,
// for the block stream tests and fuzz target.  Portable.
#pragma once

#include <cstring>
#include <stdexcept>

#include "core/block_stream.h"

namespace framework {

struct SampleSettings : TF_StreamObject {
  int16_t small = 0;
  int32_t big = 0;
  bool flag = false;
  char font[95] = "";
  int32_t endTag = 0x1234;
  int extraItems = 0;  // written beyond what a reader knows
  bool throwInWrite = false;

  void ReadFrom(TF_BaseStream& s, int32_t) override {
    small = s.ReadInt16();
    big = s.ReadInt32();
    flag = s.ReadBool();
    s.ReadText(font, sizeof font);
    s.SkipToEnd(endTag);
  }
  void WriteTo(TF_BaseStream& s) override {
    s.WriteInt16(small);
    s.WriteInt32(big);
    s.WriteBool(flag);
    s.WriteText(font);
    for (int i = 0; i < extraItems; ++i) s.WriteText("newer item");
    if (throwInWrite) throw std::runtime_error("object failed");
    s.WriteEnd(endTag);
  }
  bool SameValues(const SampleSettings& o) const {
    return small == o.small && big == o.big && flag == o.flag && std::strcmp(font, o.font) == 0;
  }
};

}  // namespace framework
