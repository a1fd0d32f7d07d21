// The test host's document files: readable, diffable text, one record per
// line in walk order, and round-trip exact (loading a file and saving it gives
// the same bytes, because the loader accepts only the form the saver writes).
//
//   zdoc 1
//   path "C:\\Scores\\Sample.MUS"
//   font 0 "Maestro"
//   rec SOMS 1 0 : 4 1024 0 -32 b7
//   rec txbl 3 0 = "Allegro^^ \xE9"
//   rec 0x4F027054 1 0 : 12 0
//
// Font lines give the document's font table, by increasing number (0..255).
// Numbers: cmper inci, then the two "more" words only when either is non-zero;
// entry-numbered tags give entry index, then the last word when non-zero.
// Words are signed 16-bit decimals (little-endian in the record); an odd last
// byte is "b<0..255>".  Text records (txbl, txxp, txss, osDc, osRT) keep
// their bytes in quotes: \\ \" and \xNN
// for bytes below 0x20, 0x7F and from 0x80 (code page 1252).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "record_store.h"

namespace zhost {

struct Document {
  std::string path;  // what FX_GetDocumentPath reports (code page 1252 bytes)
  std::map<int16_t, std::string> fonts;  // font number -> name
  RecordStore records;
};

struct DocumentError {
  int line = 0;  // 1-based; 0 = not tied to a line
  std::string message;
  std::string text() const;  // "line 12: records out of order"
};

// Parses a whole file.  On error nothing of it is kept: *out is untouched.
bool parseDocument(std::string_view text, Document* out, DocumentError* error);
std::string formatDocument(const Document& document);

// Record data in the document syntax (after "rec <tag> <numbers> "), shared
// with the automation's record dumps so both read alike.
std::string formatRecordLine(uint32_t tag, const RecordNumbers& numbers, const Bytes& data);
// Quoted text with the escapes above.
std::string quoteText(std::string_view bytes);

}  // namespace zhost
