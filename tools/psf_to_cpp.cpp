// Build-time converter: a PSF1 console font (gzip or plain) of 8 by 16
// glyphs into a C++ table, so the program reads no font file at run time.
// Usage: gd_psf_to_cpp FONT.psf.gz OUT.cpp
#include <zlib.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FONT.psf[.gz] OUT.cpp\n", argv[0]);
    return 2;
  }
  gzFile in = gzopen(argv[1], "rb");
  if (in == nullptr) {
    std::fprintf(stderr, "%s: cannot open %s\n", argv[0], argv[1]);
    return 1;
  }
  std::vector<unsigned char> data;
  unsigned char buffer[4096];
  int got = 0;
  while ((got = gzread(in, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + got);
  gzclose(in);

  // PSF1: magic 36 04, mode, bytes per glyph; 256 glyphs (512 with mode bit 1).
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) {
    std::fprintf(stderr, "%s: %s is not a PSF1 font\n", argv[0], argv[1]);
    return 1;
  }
  const size_t height = data[3];
  if (height != 16 || data.size() < 4 + 256 * height) {
    std::fprintf(stderr, "%s: %s is not an 8 by 16 font of 256 glyphs\n", argv[0], argv[1]);
    return 1;
  }

  FILE* out = std::fopen(argv[2], "w");
  if (out == nullptr) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  std::fprintf(out, "// Generated at build time from %s. Do not edit.\n", argv[1]);
  std::fprintf(out, "#include \"host/desktop/font.h\"\n\n");
  std::fprintf(out, "const uint8_t FONT8X16[256][16] = {\n");
  for (size_t glyph = 0; glyph < 256; ++glyph) {
    std::fprintf(out, "  {");
    for (size_t row = 0; row < 16; ++row)
      std::fprintf(out, "0x%02x%s", data[4 + glyph * height + row], row < 15 ? ", " : "");
    std::fprintf(out, "},  // %zu\n", glyph);
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
