/*
 * Checks how note entries are read out of a document's records. The tests parse the same small
 * document text, then look at entry records directly, gather the entries of a staff, measure and
 * layer into one buffer, and derive a measure's duration. The buffer holds fixed-size entries back
 * to back, so fields are found by entry index times entry size plus a field offset. A frame header
 * is built from plain numbers, without a document.
 */
#include "note_entries.h"

#include <gtest/gtest.h>

#include "document_file.h"

using namespace zhost;

namespace {

// Two frames of staff 1 measure 2 (layers 0 and 1), one of staff 1 measure 3
// and one of staff 2 measure 2, written in the document format; entry 11 has
// a detail.
const char kMusic[] =
    "zdoc 1\n"
    "path \"m\"\n"
    "rec SOMS 2 0 : 0 0 3 1024 0\n"
    "rec SOMS 3 0 : 0 0 2 1536 64\n"
    "rec eENT 1 2 : 10 0 0 0 1024 0 0 1 2 0 1 0 0\n"
    "rec eENT 1 2 0 1 : 11 0 1 1024 2048 0 0 2 -3 1 1 1 0 4 0 2 0 0\n"
    "rec eENT 1 2 1 0 : 12 0 2 0 3072 0 0 0\n"
    "rec eENT 1 3 : 13 0 0 0 1024 0 0 1 0 0 1 0 0\n"
    "rec eENT 2 2 : 14 0 0 512 1024 0 0 1 5 0 1 0 0\n"
    "rec edED 11 0 : 3 0 0 0 -32768\n";

// Uses EXPECT because ASSERT returns without a value and so works only in void functions. After a
// failed parse the tests still run, on whatever the document then holds.
Document music() {
  Document doc;
  DocumentError error;
  EXPECT_TRUE(parseDocument(kMusic, &doc, &error)) << error.text();
  return doc;
}

// Reads two bytes, low byte first; the cast restores the sign, so FF FF gives -1. The caller must
// make sure that offset + 1 lies inside the buffer.
int16_t wordIn(const Bytes& b, size_t offset) { return static_cast<int16_t>(b[offset] | (b[offset + 1] << 8)); }

}  // namespace

// The exact comparison holds only while kMusic is written just as the formatter writes it,
// including record order and spacing.
TEST(NoteEntries, EntryLinesRoundTrip) {
  const Document doc = music();
  EXPECT_EQ(formatDocument(doc), kMusic);
  // The four numbers are staff, measure, layer and the entry's place in the frame, so this is the
  // second entry of layer 0, number 11.
  const Bytes* chord = doc.records.find(kEntryTag, RecordNumbers::of(1, 2, 0, 1));
  ASSERT_NE(chord, nullptr);
  EXPECT_EQ(wordIn(*chord, kEntryPositionOffset), 1024);
  EXPECT_EQ(wordIn(*chord, kEntryNoteCountOffset), 2);
  EXPECT_EQ(wordIn(*chord, kEntryNotesOffset + kNoteSize), 4) << "the second note's displacement";
}

TEST(NoteEntries, FramesByStaffMeasureAndLayer) {
  const Document doc = music();
  struct Case {
    int16_t staff, measure, layer;
    std::vector<int16_t> entryNumbers;  // empty: no frame
  } cases[] = {
      {1, 2, 0, {10, 11}}, {1, 2, 1, {12}}, {1, 3, 0, {13}}, {2, 2, 0, {14}},
      {1, 2, 2, {}},  {1, 1, 0, {}},  {2, 3, 0, {}},  {3, 2, 0, {}}, {1, 2, -1, {}}, {1, 2, 4, {}},
  };
  for (const Case& c : cases) {
    Bytes entries;
    // Starts at -1 so that a lookup that finds no frame must itself set the count to 0.
    int count = -1;
    const bool found = frameEntries(doc.records, c.staff, c.measure, c.layer, &entries, &count);
    SCOPED_TRACE(std::to_string(c.staff) + " " + std::to_string(c.measure) + " " + std::to_string(c.layer));
    EXPECT_EQ(found, !c.entryNumbers.empty());
    ASSERT_EQ(count, static_cast<int>(c.entryNumbers.size()));
    // Must stop the test on failure, since the loop below reads words at offsets up to this size.
    ASSERT_EQ(entries.size(), kFrameEntrySize * c.entryNumbers.size());
    for (size_t i = 0; i < c.entryNumbers.size(); ++i)
      EXPECT_EQ(wordIn(entries, i * kFrameEntrySize + kEntryNumberOffset), c.entryNumbers[i]);
  }
  // Each entry is zero after its last note, up to the next 146 bytes.
  Bytes entries;
  int count = 0;
  ASSERT_TRUE(frameEntries(doc.records, 1, 2, 0, &entries, &count));
  EXPECT_EQ(wordIn(entries, kEntryFlagsOffset), 0);
  EXPECT_EQ(wordIn(entries, kFrameEntrySize + kEntryFlagsOffset), 1) << "has details";
  // Entry 10 has one note, so all bytes after that note must be zero. The loop ends at
  // kFrameEntrySize because entry 11 starts there.
  for (size_t i = kEntryNotesOffset + kNoteSize; i < kFrameEntrySize; ++i) ASSERT_EQ(entries[i], 0) << i;
}

TEST(NoteEntries, FrameHeaderAndMeasureDurations) {
  const Bytes header = frameHeader(3, 7, 2, 0, 5);
  ASSERT_EQ(header.size(), kFrameSize);
  EXPECT_EQ(wordIn(header, 0), 3);
  EXPECT_EQ(wordIn(header, 2), 7);
  EXPECT_EQ(wordIn(header, 4), 2);
  EXPECT_EQ(wordIn(header, kFrameCountOffset), 5);

  const Document doc = music();
  EXPECT_EQ(measureDuration(doc.records, 2), 3 * 1024);
  // The record holds 2 beats of 1536, which would make 3072. With the 0x40 bit (64 in the text)
  // each beat counts 1024, giving 2048.
  EXPECT_EQ(measureDuration(doc.records, 3), 2 * 1024) << "the 0x40 bit makes the beat a quarter";
  // Measure 4 has no SOMS record, and its duration is 0.
  EXPECT_EQ(measureDuration(doc.records, 4), 0);
}
