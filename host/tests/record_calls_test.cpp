// The host's record calls route records of the program to the program's store,
// whatever document is current (or none).  Portable.
#include "record_calls.h"

#include <gtest/gtest.h>

#include "measurement_units.h"

using namespace zhost;

TEST(RecordCalls, ProgramRecordsLiveOutsideEveryDocument) {
  CallLog log;
  RecordStore program, document;
  RecordStore* current = nullptr;  // no document open
  RecordCalls calls(log, [&] { return current; });
  calls.setProgramRecords([&] { return &program; }, [](uint32_t tag) { return tag == kProgramOptionsTag; });
  setMeasurementUnit(program, 2);

  const RecordNumbers zero = RecordNumbers::of(0, 0);
  uint8_t record[64] = {};
  uint32_t size = sizeof record;
  EXPECT_EQ(calls.load(kProgramOptionsTag, zero.bytes, record, &size, 0x0A010000), 1);
  EXPECT_EQ(record[30], 2);
  EXPECT_EQ(calls.load(0x534F4D53, zero.bytes, record, &size, 0x0A010000), 0);  // a document's record

  current = &document;
  record[30] = 5;
  EXPECT_EQ(calls.save(kProgramOptionsTag, zero.bytes, record, 64, 0x0A010000), 1);
  EXPECT_EQ(measurementUnitOf(program), 5);
  EXPECT_EQ(document.size(), 0u);
  EXPECT_EQ(log.lines().back(), "FX_SaveEData pfgp 0 0 v=0x0A010000 size=64 -> 1");
}
