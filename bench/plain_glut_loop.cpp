// Baseline for bench/desktop_idle.sh: a plain freeglut loop that uploads and
// draws an unchanging 640 by 480 frame 30 times a second. Closing its window
// prints the same figures as the game's host does with GD_HOST_STATS set.
#include <GL/glew.h>
// glew.h first: it must precede gl.h.
#include <GL/freeglut.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

std::vector<unsigned char> frame(640 * 480 * 4);
long frames = 0;
double first_frame_unix = 0;
std::chrono::steady_clock::time_point first, last;

// Uploads the whole frame again although it never changes, so the upload is part of the measured
// cost. Texture row 0 is mapped to the window's top edge, which puts the buffer's first row at the
// top.
void draw() {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  glClear(GL_COLOR_BUFFER_BIT);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0); glVertex2f(-1, 1);
  glTexCoord2f(1, 0); glVertex2f(1, 1);
  glTexCoord2f(1, 1); glVertex2f(1, -1);
  glTexCoord2f(0, 1); glVertex2f(-1, -1);
  glEnd();
  glutSwapBuffers();
  last = std::chrono::steady_clock::now();
  // The old count is tested, so this branch runs on the first draw alone, while last moves on with
  // each frame.
  if (frames++ == 0) {
    first = last;
    first_frame_unix = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
}

void tick(int) {
  // A GLUT timer fires once, so each tick arms the next. Integer division makes the delay 33 ms.
  glutTimerFunc(1000 / 30, tick, 0);
  glutPostRedisplay();
}

void on_close() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  // n frames have n - 1 gaps between them: 31 frames over 1 second give 30.00 passes per second.
  // With fewer than two frames the rate is printed as 0.
  const double span = std::chrono::duration<double>(last - first).count();
  std::fprintf(stderr,
               "passes=%ld span=%.3f passes_per_second=%.2f frames_drawn=%ld cpu_seconds=%.3f "
               "peak_rss_kib=%ld first_frame_unix=%.6f\n",
               frames, span, frames > 1 ? static_cast<double>(frames - 1) / span : 0.0, frames, cpu,
               usage.ru_maxrss, first_frame_unix);
  std::fflush(stderr);
  // _exit skips exit handlers and stdio flushing, hence the explicit fflush before it.
  _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<unsigned char>(i * 7);
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
  glutInitWindowSize(640, 480);
  glutInitWindowPosition(0, 0);
  glutCreateWindow("plain loop");
  // GLEW loads its entry points from the current context, so the window must exist first.
  glewInit();
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter needs mipmaps, and none are uploaded here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Allocates the storage that glTexSubImage2D in draw() overwrites.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 640, 480, 0, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
  glEnable(GL_TEXTURE_2D);
  glutDisplayFunc(draw);
  glutCloseFunc(on_close);
  glutTimerFunc(1000 / 30, tick, 0);
  glutMainLoop();
}
