// Writes the sample scores into a folder, or the large benchmark score:
//   generate_samples <folder>
//   generate_samples --large <file> [measures staves]   (2000 x 40 by default)
// The committed files in samples/ are this program's output; a test checks
// that they still are.  The large score is made at build or benchmark time
// and never committed.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "sample_documents.h"

namespace {

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--large") {
    try {
      const int measures = argc >= 5 ? std::stoi(argv[3]) : 2000;
      const int staves = argc >= 5 ? std::stoi(argv[4]) : 40;
      if (!writeText(argv[2], zhost::formatDocument(zsamples::buildLargeScore(measures, staves)))) return 1;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "generate_samples: %s\n", e.what());
      return 1;
    }
    std::printf("%s\n", argv[2]);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder> | --large <file> [measures staves]\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  try {
    for (const zsamples::SampleFile& file : zsamples::sampleFiles()) {
      const std::string path = folder + "/" + file.fileName;
      if (!writeText(path, zhost::formatDocument(file.build()))) return 1;
      std::printf("%s\n", path.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "generate_samples: %s\n", e.what());
    return 1;
  }
  return 0;
}
