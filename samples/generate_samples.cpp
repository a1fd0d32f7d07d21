// Writes the sample scores into a folder:
//   generate_samples <folder>
// The committed files in samples/ are this program's output; a test checks
// that they still are.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "sample_documents.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  try {
    for (const zsamples::SampleFile& file : zsamples::sampleFiles()) {
      const std::string path = folder + "/" + file.fileName;
      const std::string text = zhost::formatDocument(file.build());
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << text;
      out.close();
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
      }
      std::printf("%s\n", path.c_str());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "generate_samples: %s\n", e.what());
    return 1;
  }
  return 0;
}
