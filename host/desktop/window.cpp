// The window thread: freeglut's window and event loop, the drawing of the
// text screen with OpenGL, and the keyboard callbacks. All GLUT, GL and X
// calls happen on this one thread; the game reaches it through
// `Presentation` and wakes it through an eventfd.
#include <GL/glew.h>
// glew.h first: it must precede gl.h.
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "host/desktop/audio.h"
#include "host/desktop/desktop.h"
#include "host/desktop/font.h"
#include "host/desktop/viewport.h"

namespace desk {

// keys.h repeats these codes so that it needs no GLUT header; a value that differs stops the build
// here.
static_assert(KEY_LEFT == GLUT_KEY_LEFT && KEY_UP == GLUT_KEY_UP && KEY_RIGHT == GLUT_KEY_RIGHT &&
              KEY_DOWN == GLUT_KEY_DOWN && KEY_PAGE_UP == GLUT_KEY_PAGE_UP &&
              KEY_PAGE_DOWN == GLUT_KEY_PAGE_DOWN && KEY_HOME == GLUT_KEY_HOME &&
              KEY_END == GLUT_KEY_END && KEY_INSERT == GLUT_KEY_INSERT && KEY_F1 == GLUT_KEY_F1 &&
              KEY_F12 == GLUT_KEY_F12);

// Built on the first call, which C++ makes safe from either thread, and shared by both afterwards.
Presentation& presentation() {
  static Presentation p;
  return p;
}

KeyQueue& key_queue() {
  static KeyQueue q;
  return q;
}

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int CELL_W = 8;
constexpr int CELL_H = 16;

// The standard 16-colour text palette.
constexpr GLubyte PALETTE[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}};

// The glyphs as a 16 by 16 grid of cells in one alpha texture.
constexpr int ATLAS_W = 16 * CELL_W;
constexpr int ATLAS_H = 16 * CELL_H;

// Stays -1 until start() creates the eventfd; wake_window does nothing before that.
int wake_fd = -1;
int window_width = WIDTH;
int window_height = HEIGHT;
// Without it a window that cannot draw would be asked again on every turn of the loop, which would
// then never sleep.
uint64_t redisplay_asked = 0;  // the frame a redisplay was last asked for

// Parallel arrays for one glDrawArrays call: each cell adds four corners, so 8 coordinates and 12
// colour bytes, and for glyphs 8 texture coordinates. The two global batches are refilled for each
// frame.
struct Quads {
  std::vector<GLshort> vertices;
  std::vector<GLubyte> colours;
  std::vector<GLfloat> texcoords;
  void clear() {
    vertices.clear();
    colours.clear();
    texcoords.clear();
  }
  // The corners run from top left to top right, bottom right and bottom left; add_glyph must keep
  // the same order.
  void add(int x, int y, const GLubyte* colour) {
    const GLshort x0 = static_cast<GLshort>(x), y0 = static_cast<GLshort>(y);
    const GLshort x1 = static_cast<GLshort>(x + CELL_W), y1 = static_cast<GLshort>(y + CELL_H);
    vertices.insert(vertices.end(), {x0, y0, x1, y0, x1, y1, x0, y1});
    for (int i = 0; i < 4; ++i) colours.insert(colours.end(), colour, colour + 3);
  }
  // Goes with one add call for the same cell, or the arrays no longer match. Character 65 is in
  // atlas column 1, row 4, so u0 = 8/128 = 0.0625 and v0 = 64/256 = 0.25.
  void add_glyph(uint8_t ch) {
    const GLfloat u0 = static_cast<GLfloat>(ch % 16 * CELL_W) / ATLAS_W;
    const GLfloat v0 = static_cast<GLfloat>(ch / 16 * CELL_H) / ATLAS_H;
    const GLfloat u1 = u0 + static_cast<GLfloat>(CELL_W) / ATLAS_W;
    const GLfloat v1 = v0 + static_cast<GLfloat>(CELL_H) / ATLAS_H;
    texcoords.insert(texcoords.end(), {u0, v0, u1, v0, u1, v1, u0, v1});
  }
};
Quads backgrounds;
Quads glyphs;
bool glyph_blank[256];

// Needs a current GL context. It also fills glyph_blank, which draw uses to skip characters
// without a lit pixel.
void upload_font() {
  std::vector<GLubyte> atlas(ATLAS_W * ATLAS_H, 0);
  for (int c = 0; c < 256; ++c) {
    glyph_blank[c] = true;
    for (int row = 0; row < CELL_H; ++row)
      for (int bit = 0; bit < CELL_W; ++bit)
        if (FONT8X16[c][row] & (0x80 >> bit)) {
          // The high bit of a font row is its leftmost pixel. For character 65, row 0, bit 0 the
          // index is (4 * 16 + 0) * 128 + 8 = 8200.
          atlas[(c / 16 * CELL_H + row) * ATLAS_W + c % 16 * CELL_W + bit] = 255;
          glyph_blank[c] = false;
        }
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, ATLAS_W, ATLAS_H, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
               atlas.data());
  // The texture holds only alpha, so modulating leaves the vertex colour as it is. The alpha test
  // then drops the unlit pixels, and the cell's background shows through without blending.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glAlphaFunc(GL_GREATER, 0.5f);
}

void draw(const TextScreen& screen) {
  glViewport(0, 0, window_width, window_height);
  glClearColor(0, 0, 0, 1);
  // Blackens the whole window, including the bars that the letterboxed picture leaves at the sides
  // or at top and bottom.
  glClear(GL_COLOR_BUFFER_BIT);
  const Viewport v = letterbox(window_width, window_height);
  glViewport(v.x, v.y, v.width, v.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom and top are swapped so that y grows downwards, and one unit is one pixel of the 640 by
  // 480 picture at any window size.
  glOrtho(0, WIDTH, HEIGHT, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();

  backgrounds.clear();
  glyphs.clear();
  for (int r = 0; r < TextScreen::ROWS; ++r)
    for (int c = 0; c < TextScreen::COLUMNS; ++c) {
      const TextCell& cell = screen.cells[r][c];
      // Background 0 is already there from the clear. The masks here and below keep the index
      // inside PALETTE.
      if (cell.bg != 0) backgrounds.add(c * CELL_W, r * CELL_H, PALETTE[cell.bg & 7]);
      if (!glyph_blank[cell.ch]) {
        glyphs.add(c * CELL_W, r * CELL_H, PALETTE[cell.fg & 15]);
        glyphs.add_glyph(cell.ch);
      }
    }

  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  // Backgrounds go first, since the glyphs are painted over them. They have no texture
  // coordinates, so that array, left enabled by the previous frame, must be off.
  if (!backgrounds.vertices.empty()) {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_SHORT, 0, backgrounds.vertices.data());
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, backgrounds.colours.data());
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(backgrounds.vertices.size() / 2));
  }
  if (!glyphs.vertices.empty()) {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_SHORT, 0, glyphs.vertices.data());
    glColorPointer(3, GL_UNSIGNED_BYTE, 0, glyphs.colours.data());
    glTexCoordPointer(2, GL_FLOAT, 0, glyphs.texcoords.data());
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(glyphs.vertices.size() / 2));
  }
  glutSwapBuffers();
}

bool blank(const TextScreen& screen) {
  for (const auto& line : screen.cells)
    for (const TextCell& cell : line)
      if (!(cell == TextCell{})) return false;
  return true;
}

// Copies the frame and its number under one lock, then draws unlocked, so the game's thread can go
// on printing meanwhile.
void on_display() {
  Presentation& p = presentation();
  TextScreen screen;
  uint64_t number = 0;
  {
    std::lock_guard lock(p.mutex);
    screen = p.frame;
    number = p.frames_posted;
  }
  draw(screen);
  {
    std::lock_guard lock(p.mutex);
    // Stores the number copied with the frame, not the current frames_posted, which may have grown
    // during the drawing. display_present waits for this number, so it is set after the swap.
    p.frames_drawn = number;
    p.visible = true;  // freeglut draws only a window it knows to be shown
  }
  p.shown.notify_all();
  note_frame_drawn(!blank(screen));
}

void on_reshape(int width, int height) {
  window_width = width;
  window_height = height;
  glutPostRedisplay();
}

void set_visible(bool visible) {
  Presentation& p = presentation();
  {
    std::lock_guard lock(p.mutex);
    p.visible = visible;
  }
  // Wakes a display_present that is waiting for a frame, so it can give up once the window is
  // hidden.
  p.shown.notify_all();
}

void on_status(int state) { set_visible(state != GLUT_HIDDEN && state != GLUT_FULLY_COVERED); }

void on_key(unsigned char key, int, int) { key_queue().push(key_text_for_char(key)); }
void on_special(int key, int, int) { key_queue().push(key_text_for_special(key)); }

// The window manager's close ends the program at once, whatever the game is doing.
void on_close() { end_program(); }

void run_window() {
  int argc = 1;
  char name[] = "gloamdeep";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  glutInitWindowSize(WIDTH, HEIGHT);
  glutInitWindowPosition(0, 0);  // without a window manager freeglut would pick (-1, -1)
  // Keeps GLUT from ending the process itself on a close; on_close does it and so prints the
  // figures.
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  Presentation& p = presentation();
  std::string title;
  {
    std::lock_guard lock(p.mutex);
    title = p.title;
    // The window is created with this title, so the loop need not set it again. A title set after
    // the copy raises the flag anew.
    p.title_changed = false;
  }
  glutCreateWindow(title.c_str());
  // GLEW and the font upload need the GL context that glutCreateWindow has just made current.
  glewInit();
  upload_font();
  glutDisplayFunc(on_display);
  glutReshapeFunc(on_reshape);
  glutWindowStatusFunc(on_status);
  glutKeyboardFunc(on_key);
  glutSpecialFunc(on_special);
  glutCloseFunc(on_close);
  glutIgnoreKeyRepeat(0);

  Display* display = glXGetCurrentDisplay();
  const int x_fd = ConnectionNumber(display);
  // freeglut drops DestroyNotify, so a second connection of our own watches for
  // the window being destroyed by another client: that ends the program like a
  // close, rather than leaving it running unseen.
  Display* watch = XOpenDisplay(DisplayString(display));
  if (watch != nullptr) {
    XSelectInput(watch, glXGetCurrentDrawable(), StructureNotifyMask);
    // XSelectInput only buffers its request; the flush sends it.
    XFlush(watch);
  }
  const int watch_fd = watch != nullptr ? ConnectionNumber(watch) : -1;
  using Clock = std::chrono::steady_clock;
  constexpr auto TICK = std::chrono::nanoseconds(1'000'000'000 / 30);
  auto next_tick = Clock::now();

  for (;;) {
    if (watch != nullptr)
      while (XPending(watch) > 0) {
        XEvent event;
        XNextEvent(watch, &event);
        if (event.type == DestroyNotify) end_program();
      }
    // Runs the callbacks for waiting events and returns. They lock p.mutex themselves, so it is
    // called before the lock below is taken.
    glutMainLoopEvent();
    // In manual presentation poll sleeps without limit, until an X event or a wake.
    int timeout_ms = -1;
    bool redisplay = false;
    {
      std::lock_guard lock(p.mutex);
      if (p.title_changed) {
        glutSetWindowTitle(p.title.c_str());
        p.title_changed = false;
      }
      if (!p.manual) {
        const auto now = Clock::now();
        if (now >= next_tick) {
          if (!(p.work == p.frame)) {
            p.frame = p.work;
            ++p.frames_posted;
          }
          next_tick += TICK;
          // After a stall of more than a tick the missed ticks are dropped instead of being caught
          // up in a burst.
          if (next_tick <= now) next_tick = now + TICK;
        }
        // Rounded up: with 0.4 ms left, a timeout of 0 would make the loop spin until the tick is
        // due.
        timeout_ms = static_cast<int>(
            std::chrono::ceil<std::chrono::milliseconds>(next_tick - now).count());
      }
      if (p.frames_drawn != p.frames_posted && redisplay_asked != p.frames_posted) {
        redisplay_asked = p.frames_posted;
        redisplay = true;
      }
    }
    if (redisplay) {
      glutPostRedisplay();
      // Posting only marks the window; the drawing happens in glutMainLoopEvent on the next turn,
      // so the loop must not sleep first.
      continue;
    }
    // Xlib may already have read events from the socket into its own queue, where poll cannot see
    // them.
    if (XPending(display) > 0 || (watch != nullptr && XPending(watch) > 0)) continue;
    pollfd fds[3] = {{x_fd, POLLIN, 0}, {wake_fd, POLLIN, 0}, {watch_fd, POLLIN, 0}};
    if (poll(fds, watch_fd >= 0 ? 3 : 2, timeout_ms) > 0 && (fds[1].revents & POLLIN)) {
      uint64_t count = 0;
      // Reading sets the eventfd back to zero, so several wakes cost one turn. Left unread, it
      // would make every later poll return at once.
      if (read(wake_fd, &count, sizeof count) < 0) count = 0;
    }
  }
}

}  // namespace

// May be called any number of times; the work is done once. The eventfd must exist before the
// thread that polls it. The thread is detached because its loop has no exit but the end of the
// process.
void start() {
  static std::once_flag once;
  std::call_once(once, [] {
    wake_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    audio_begin();
    std::thread(run_window).detach();
  });
}

void wake_window() {
  if (wake_fd < 0) return;
  const uint64_t one = 1;
  // Adds one to the eventfd's counter. A failed write is ignored: the descriptor does not block,
  // and a full counter means a wake is already waiting.
  if (write(wake_fd, &one, sizeof one) < 0) return;
}

}  // namespace desk
