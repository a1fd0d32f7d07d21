// Fuzz target for the document file reader and writer.
//
// The same bytes are used twice:
//  1. as a document file: whatever the reader accepts must be written back
//     byte for byte, and a rejected file must leave the caller's document alone;
//  2. as a script of edits on a fresh document (save, create, remove, path):
//     the edits must keep the store consistent, and the document they build
//     must be written, read back and written again to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document_file.h"

using namespace zhost;

namespace {

[[noreturn]] void fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz_document_file: %s\n%.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

void checkReadWrite(std::string_view text) {
  Document doc;
  doc.path = "untouched";
  DocumentError error;
  if (!parseDocument(text, &doc, &error)) {
    if (doc.path != "untouched" || doc.records.size() != 0) fail("a rejected file changed the document");
    return;
  }
  const std::string written = formatDocument(doc);
  if (written != text) fail("accepted file is not written back byte for byte; wrote:", written);
  Document again;
  if (!parseDocument(written, &again, &error)) fail("written file is rejected:", error.text());
}

// Reads the fuzz bytes as fields; past the end every field is zero.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool done() const { return pos_ >= size_; }
  uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  int16_t word() {
    const uint8_t low = byte();
    return static_cast<int16_t>(low | (byte() << 8));
  }
  std::string bytes(size_t n) {
    std::string out;
    while (n-- > 0 && !done()) out += static_cast<char>(byte());
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// One tag of each kind the file writes differently, and any other tag.
uint32_t pickTag(Reader& in) {
  static constexpr uint32_t kTags[] = {
      makeTag('S', 'O', 'M', 'S'),  // plain, words
      makeTag('t', 'x', 'b', 'l'),  // text
      makeTag('o', 't', 'D', 'Y'),  // index list
      makeTag('e', 'd', 'E', 'D'),  // entry-numbered
      0x4F027054u,                  // index list without a letter name
  };
  const uint8_t pick = in.byte() % 6;
  if (pick < 5) return kTags[pick];
  uint32_t tag = 0;
  for (int i = 0; i < 4; ++i) tag = (tag << 8) | in.byte();
  return tag;
}

void checkEdits(const uint8_t* data, size_t size) {
  Reader in(data, size);
  Document doc;
  for (int op = 0; op < 64 && !in.done(); ++op) {
    const uint8_t kind = in.byte() % 4;
    if (kind == 3) {
      doc.path = in.bytes(in.byte() % 16);
      continue;
    }
    const uint32_t tag = pickTag(in);
    RecordNumbers numbers = RecordNumbers::of(in.word(), in.word(), in.word(), in.word());
    const std::string bytes = in.bytes(in.byte() % 24);
    const size_t before = doc.records.size();
    if (kind == 0) {
      doc.records.save(tag, numbers, bytes.data(), static_cast<uint32_t>(bytes.size()));
    } else if (kind == 1) {
      if (doc.records.create(tag, &numbers, bytes.data(), static_cast<uint32_t>(bytes.size())) &&
          doc.records.size() != before + 1)
        fail("create did not add exactly one record");
    } else if (doc.records.remove(tag, numbers) && doc.records.size() != before - 1) {
      fail("remove did not take away exactly one record (renumbering lost or kept one)");
    }
  }
  const std::string written = formatDocument(doc);
  Document back;
  DocumentError error;
  if (!parseDocument(written, &back, &error)) fail("written document is rejected:", error.text() + "\n" + written);
  if (formatDocument(back) != written) fail("document read back is written differently:", written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkReadWrite(std::string_view(reinterpret_cast<const char*>(data), size));
  checkEdits(data, size);
  return 0;
}
