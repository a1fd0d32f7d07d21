/*
 * Runs the document parser and formatter against each other, with the in-memory document between
 * them. A sample text is parsed, its path, fonts and record bytes are checked, and formatting must
 * give the same text back. Another document is filled by store saves alone, in mixed order, and
 * only formatted. Malformed texts go through one helper that returns the error message and also
 * checks that the document passed in stayed unchanged. The tests share nothing but the constant
 * sample.
 */
#include "document_file.h"

#include <gtest/gtest.h>

using namespace zhost;

namespace {

// Must already be in canonical form, or the byte-exact round trip fails: records sorted by tag and
// numbers, and escapes only where they are needed. Backslashes are doubled once more for C++, so
// four here are two in the text and one in the parsed path.
const char kSample[] =
    "zdoc 1\n"
    "path \"C:\\\\Scores\\\\Caf\\xE9.MUS\"\n"
    "font 0 \"Maestro\"\n"
    "font 2 \"Times New Roman\"\n"
    "rec 0x4F027054 1 0 : 12 0\n"
    "rec SOMS 1 0 : 4 1024 0 -32 b7\n"
    "rec SOMS 2 0 :\n"
    "rec dtME 1 1 480 0 : 176 7\n"
    "rec edED 70000 1 : 3\n"
    "rec otDY 5 0 : 1\n"
    "rec txbl 3 0 = \"a^^b \\\"q\\\" \\xBB\\x00\"\n";

// Uses EXPECT checks because the fatal ASSERT macros of GoogleTest cannot be used in a function
// that returns a value.
std::string errorFor(const std::string& text) {
  Document doc;
  // A preset value makes a partial load visible: a parser that stored the path before failing
  // would overwrite it.
  doc.path = "untouched";
  DocumentError error;
  EXPECT_FALSE(parseDocument(text, &doc, &error)) << text;
  EXPECT_EQ(doc.path, "untouched") << "nothing is loaded half";
  EXPECT_EQ(doc.records.size(), 0u);
  return error.text();
}

}  // namespace

TEST(DocumentFile, RoundTripIsByteExact) {
  Document doc;
  DocumentError error;
  ASSERT_TRUE(parseDocument(kSample, &doc, &error)) << error.text();
  EXPECT_EQ(doc.path, "C:\\Scores\\Caf\xE9.MUS");
  // One per rec line, including SOMS 2 0, which has no data.
  EXPECT_EQ(doc.records.size(), 7u);
  EXPECT_EQ(doc.fonts.at(2), "Times New Roman");
  EXPECT_EQ(formatDocument(doc), kSample);
}

TEST(DocumentFile, FieldsDecodeLittleEndian) {
  Document doc;
  DocumentError error;
  ASSERT_TRUE(parseDocument(kSample, &doc, &error));
  const Bytes* soms = doc.records.find(makeTag('S', 'O', 'M', 'S'), RecordNumbers::of(1, 0));
  ASSERT_NE(soms, nullptr);
  // The words 4, 1024, 0 and -32 take two bytes each, low byte first: 1024 is 0x0400, so 0, 4, and
  // -32 is 0xFFE0, so E0 FF. The closing b7 adds the single byte 7, making nine.
  EXPECT_EQ(*soms, (Bytes{4, 0, 0, 4, 0, 0, 0xE0, 0xFF, 7}));
  const Bytes* text = doc.records.find(makeTag('t', 'x', 'b', 'l'), RecordNumbers::of(3, 0));
  ASSERT_NE(text, nullptr);
  // The length is given because the text ends in a zero byte, which a plain C string would drop:
  // nine characters up to the second blank, then BB and 00 make 11.
  EXPECT_EQ(std::string(text->begin(), text->end()), std::string("a^^b \"q\" \xBB\0", 11));
  const Bytes* midi = doc.records.find(makeTag('d', 't', 'M', 'E'), RecordNumbers::of(1, 1, 480, 0));
  EXPECT_NE(midi, nullptr) << "the 'more' words are part of the address";
}

TEST(DocumentFile, SavesWhatWasBuiltInCanonicalOrder) {
  Document doc;
  doc.path = "x";
  // Two bytes that form the one word 1, which is why each record below is printed as ": 1".
  const uint8_t w[] = {1, 0};
  doc.records.save(makeTag('S', 'O', 'M', 'S'), RecordNumbers::of(2, 0), w, 2);
  // Saved after number 2 but expected before it: numbers sort as signed values. The record saved
  // last comes out first, because its tag is the smallest.
  doc.records.save(makeTag('S', 'O', 'M', 'S'), RecordNumbers::of(-3, 0), w, 2);
  doc.records.save(0x4F027054u, RecordNumbers::of(0, 0), w, 2);
  EXPECT_EQ(formatDocument(doc),
            "zdoc 1\npath \"x\"\nrec 0x4F027054 0 0 : 1\nrec SOMS -3 0 : 1\nrec SOMS 2 0 : 1\n");
}

TEST(DocumentFile, MalformedFilesAreRefusedNamingTheLine) {
  const std::string head = "zdoc 1\npath \"p\"\n";
  // Messages are compared in full, so rewording one in the parser means changing its row here. In
  // the note entry rows the eighth word is the note count, and the required length is 8 words plus
  // 5 per note: 13 for one note, 8 for none.
  struct Case {
    std::string text, error;
  } cases[] = {
      {"zdoc 2\npath \"p\"\n", "line 1: expected 'zdoc 1'"},
      {"zdoc 1\n", "missing 'path' line"},
      {head + "rec SOMS 1 0 : 1", "line 3: file must end with a line break"},
      {head + "rec SOMS 2 0 : 1\nrec SOMS 1 0 : 1\n", "line 4: record out of order or repeated (records are sorted by tag, then numbers)"},
      {head + "rec SOMS 1 0 : 1\nrec SOMS 1 0 : 2\n", "line 4: record out of order or repeated (records are sorted by tag, then numbers)"},
      {head + "rec SOMS 1 0 : 40000\n", "line 3: word '40000' out of range"},
      {head + "rec SOMS 1 0 : 01\n", "line 3: bad word '01' (not in canonical form)"},
      {head + "rec SOMS 1 0 : b1 2\n", "line 3: a single byte (b..) may only end the record"},
      {head + "rec SOMS 1 0 0 0 : 1\n", "line 3: zero \"more\" words are left out"},
      {head + "rec SOMS 1 : 1\n", "line 3: expected: cmper inci [more more]"},
      {head + "rec SOMS  1 0 : 1\n", "line 3: extra blank"},
      {head + "rec 0x534F4D53 1 0 : 1\n", "line 3: bad tag '0x534F4D53'"},
      {head + "rec txbl 1 0 : 1\n", "line 3: records of txbl are written as a quoted text"},
      {head + "rec SOMS 1 0 = \"x\"\n", "line 3: records of SOMS are written as words, not text"},
      {head + "rec txbl 1 0 = \"\xE9\"\n", "line 3: byte in quoted text must be written as \\xNN"},
      {head + "rec txbl 1 0 = \"\\x41\"\n", "line 3: needless \\x escape in quoted text"},
      {head + "rec txbl 1 0 = \"abc\n", "line 3: unterminated quoted text"},
      {head + "rec SOMS 1 0 : 1\r\n", "line 3: carriage return in line (use plain line breaks)"},
      {head + "# comment\n", "line 3: unknown line (expected 'font ...' or 'rec ...')"},
      {head + "font 1 \"A\"\nfont 1 \"B\"\n", "line 4: font out of order or repeated (fonts are sorted by number)"},
      {head + "rec SOMS 1 0 : 1\nfont 1 \"A\"\n", "line 4: font lines come before the records"},
      {head + "font 256 \"A\"\n", "line 3: font number '256' out of range"},
      // Note entries: 16 bytes and 10 per note, at most 12 notes.
      {head + "rec eENT 1 1 : 1 0 0 0 1024 0 0 1 2 0 1 0\n", "line 3: an entry of 1 notes has 13 words, not 12"},
      {head + "rec eENT 1 1 : 1 0 0 0 1024 0 0 0 2\n", "line 3: an entry of 0 notes has 8 words, not 9"},
      {head + "rec eENT 1 1 : 1 0 0 0 1024 0 0 13\n", "line 3: an entry holds 0 to 12 notes, not 13"},
      {head + "rec eENT 1 1 : 1 0 0 0 1024 0 0 -1\n", "line 3: an entry holds 0 to 12 notes, not -1"},
      {head + "rec eENT 1 1 : 1 0 0\n", "line 3: an entry needs at least 8 words"},
      {head + "rec eENT 1 1 : 1 0 0 0 1024 0 0 0 b1\n", "line 3: an entry of 0 notes has 8 words, not 8 and a byte"},
  };
  // The text is printed with a mismatch, since the rows carry no names.
  for (const Case& c : cases) EXPECT_EQ(errorFor(c.text), c.error) << c.text;
}
