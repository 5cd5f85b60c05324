// Helper of the desktop smoke test: reads a window's pixels and checks text
// cells against the font and palette, saves a screenshot, or asks the
// window to close as a window manager would (WM_DELETE_WINDOW).
//   desktop_xprobe cells WINDOW ROW COLUMN FG BG TEXT
//   desktop_xprobe png WINDOW FILE
//   desktop_xprobe close WINDOW
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/desktop/font.h"
#include "host/desktop/viewport.h"

namespace {

// Colours are 0xRRGGBB and are indexed directly by the FG and BG arguments, so both must lie in 0
// to 15. Entry 6 is 0xAA5500 where the pattern of its neighbours would give 0xAAAA00, so the table
// cannot be replaced by a formula on the index bits.
const unsigned PALETTE[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                              0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                              0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Pixels are stored row by row without padding, top row first. The cast in at() makes the index a
// size_t before the multiplication; x and y are not range-checked, so callers stay within width
// and height.
struct Image {
  int width = 0, height = 0;
  std::vector<unsigned> rgb;
  unsigned at(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

// Copies the whole window into an Image. Unreadable pixels end the process with status 2, which
// keeps "could not look" apart from the status 1 of a failed comparison.
Image grab(Display* display, Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) {
    std::fprintf(stderr, "cannot read the window's pixels\n");
    std::exit(2);
  }
  Image out;
  out.width = attributes.width;
  out.height = attributes.height;
  out.rgb.resize(static_cast<size_t>(out.width) * out.height);
  // The mask keeps the low 24 bits, because PALETTE values have nothing above them and a set high
  // byte would make an equal colour compare as different.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.rgb[static_cast<size_t>(y) * out.width + x] = XGetPixel(image, x, y) & 0xFFFFFF;
  XDestroyImage(image);
  return out;
}

// Every pixel of each cell, at the window's whole-number scale.
int check_cells(const Image& image, int row, int column, int fg, int bg, const std::string& text) {
  // The picture may be smaller than the window, so cell positions below start from the viewport's
  // corner, not the window's.
  const desk::Viewport v = desk::letterbox(image.width, image.height);
  // A 1280x960 picture passes with scale 2; a 960x720 one fails because 960 % 640 is 320. Without
  // a whole scale a glyph dot has no exact block of pixels to compare.
  if (v.width % 640 != 0 || v.width / 640 * 480 != v.height) {
    std::fprintf(stderr, "window %dx%d: the picture is not at a whole-number scale\n", image.width, image.height);
    return 1;
  }
  const int scale = v.width / 640;
  int wrong = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Characters above 127 would be negative where char is signed and would index before the font
    // table.
    const auto ch = static_cast<unsigned char>(text[i]);
    // ROW and COLUMN count from 1 and a cell is 8 by 16 dots. At scale 2, column 3 starts 32
    // pixels right of the viewport and row 2 starts 32 pixels below its top.
    const int cell_x = v.x + (column - 1 + static_cast<int>(i)) * 8 * scale;
    const int cell_y = v.y + (row - 1) * 16 * scale;
    for (int py = 0; py < 16 * scale; ++py)
      for (int px = 0; px < 8 * scale; ++px) {
        // Dividing by the scale maps a block of pixels to one font dot, with the top bit leftmost:
        // at scale 2, px 5 is dot 2, tested with 0x20.
        const bool on = FONT8X16[ch][py / scale] & (0x80 >> (px / scale));
        const unsigned want = PALETTE[on ? fg : bg];
        const unsigned got = image.at(cell_x + px, cell_y + py);
        // The counter moves only on a mismatch, so the first five are printed while the total
        // still covers the rest.
        if (got != want && wrong++ < 5)
          std::fprintf(stderr, "row %d column %zu '%c' pixel (%d, %d): %06x, expected %06x\n", row,
                       column + i, ch, cell_x + px, cell_y + py, got, want);
      }
  }
  if (wrong > 0) std::fprintf(stderr, "%d pixels differ\n", wrong);
  return wrong == 0 ? 0 : 1;
}

// Most significant byte first, as PNG requires: 640 becomes 00 00 02 80.
void put32(std::vector<unsigned char>& out, unsigned long v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

// The length counts the data alone, while the CRC covers the type and the data, hence the joined
// body.
void chunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& data) {
  put32(png, data.size());
  std::vector<unsigned char> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  put32(png, crc32(0, body.data(), static_cast<uInt>(body.size())));
}

int save_png(const Image& image, const char* file) {
  std::vector<unsigned char> raw;
  for (int y = 0; y < image.height; ++y) {
    // Each PNG row starts with a filter byte; 0 means the pixels follow unfiltered.
    raw.push_back(0);
    for (int x = 0; x < image.width; ++x) {
      const unsigned p = image.at(x, y);
      raw.insert(raw.end(), {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                             static_cast<unsigned char>(p)});
    }
  }
  // size enters compress2 as the buffer's capacity and comes back as the packed length, so the
  // buffer is trimmed afterwards.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(size);
  compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6);
  packed.resize(size);
  std::vector<unsigned char> header;
  put32(header, static_cast<unsigned long>(image.width));
  put32(header, static_cast<unsigned long>(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});
  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", {});
  FILE* f = std::fopen(file, "wb");
  if (f == nullptr) return 1;
  std::fwrite(png.data(), 1, png.size(), f);
  // Buffered bytes may reach the disk only here, so the result of closing decides success.
  return std::fclose(f) == 0 ? 0 : 1;
}

// Returns 0 once the request is sent; whether the window closes is up to its program.
int close_window(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  XSendEvent(display, window, False, NoEventMask, &event);
  // Waits until the server has processed the request, before main closes the connection.
  XSync(display, False);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s cells|png|close WINDOW ...\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the display\n");
    return 2;
  }
  // Base 0 accepts window ids in decimal or with a 0x prefix.
  const Window window = std::strtoul(argv[2], nullptr, 0);
  const std::string command = argv[1];
  // Stays 2 when no command matches, so bad arguments share the status of a display that cannot be
  // opened.
  int result = 2;
  if (command == "cells" && argc == 8)
    result = check_cells(grab(display, window), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                         std::atoi(argv[6]), argv[7]);
  else if (command == "png" && argc == 4)
    result = save_png(grab(display, window), argv[3]);
  else if (command == "close" && argc == 3)
    result = close_window(display, window);
  else
    std::fprintf(stderr, "bad arguments\n");
  XCloseDisplay(display);
  return result;
}
