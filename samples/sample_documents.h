// The sample scores of the test host, built record by record.  README.md in
// this folder lists what each one holds; generate_samples writes them.
#pragma once

#include <string>
#include <vector>

#include "document_file.h"

namespace zsamples {

// "Sample Score": 32 measures, 9 staves, 8 systems on 3 pages, page texts, notes,
// expressions and tempo markings.
zhost::Document buildSampleScore();

// "Second Score": a smaller document with other options, measure numbers that
// restart in each region, and a page whose layout has not been computed.
zhost::Document buildSecondScore();

// "Figures 2003": 16 measures, 3 staves, rehearsal figures whose texts carry
// inline tags, read as figures on hosts of 2002 and 2003 only.
zhost::Document buildFiguresScore();

// A score the size of an orchestral work for benchmarks (the generator's
// --large option): `measures` measures of 4/4 and `staves` staves, four
// quarter notes in every measure of every staff, a second layer on every
// fourth staff, tempo markings and expressions on measures and notes.
zhost::Document buildLargeScore(int measures, int staves);

struct SampleFile {
  std::string fileName;
  zhost::Document (*build)();
};
// Every file the generator writes.
const std::vector<SampleFile>& sampleFiles();

}  // namespace zsamples
