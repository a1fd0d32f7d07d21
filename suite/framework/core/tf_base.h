// TF_BaseClass, the root of the framework's objects: its owning collection,
// comparison, report and stream operations with the base block, and the
// comparison helpers every record class uses.  Portable.
#pragma once

#include <cstdint>

#include "block_stream.h"
#include "framework_errors.h"

class TF_Report;

namespace framework {

class TF_Collection;
class TF_EnigmaObject;

class TF_BaseClass : public TF_StreamObject {
 public:
  TF_BaseClass() = default;
  TF_BaseClass(const TF_BaseClass&) = delete;
  TF_BaseClass& operator=(const TF_BaseClass&) = delete;
  ~TF_BaseClass() override = default;

  virtual void Unload() {}
  // <0, 0, >0; 0 means "equal" for duplicate detection.
  virtual int Compare(const TF_BaseClass& /*other*/) const { return 0; }
  // Writes the object into a report.
  virtual void Report(TF_Report& /*report*/) {}
  // The base block: an int32 item 1, then up to the end marker 0x12340001.
  void ReadFrom(TF_BaseStream& stream, int32_t dataSize) override;
  void WriteTo(TF_BaseStream& stream) override;

  // This object as a host record, or null (a cheap check for collections).
  virtual TF_EnigmaObject* AsEnigmaObject() { return nullptr; }

  // The collection that owns this object; null until added (not owning).
  TF_Collection* Owner() const { return owner_; }

  // Each -1, 0 or 1.
  static int CompareInt(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }
  static int CompareBool(bool a, bool b) { return a == b ? 0 : a ? 1 : -1; }
  static int ComparePair(int64_t a1, int64_t a2, int64_t b1, int64_t b2) {
    const int first = CompareInt(a1, b1);
    return first != 0 ? first : CompareInt(a2, b2);
  }
  static int CompareObjects(const TF_BaseClass* p, const TF_BaseClass* q);

  static constexpr int32_t kBaseBlockEnd = 0x12340001;

 private:
  friend class TF_Collection;
  TF_Collection* owner_ = nullptr;
};

}  // namespace framework
