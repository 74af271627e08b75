/*
 * Starts a private Xvfb, points DISPLAY at it, feeds it mouse and key input, and reads its screen
 * back as RGB. The constructor spawns the server and learns its display number through a pipe; a
 * failure leaves a text in `problem` instead of throwing. Input opens a separate X connection on
 * first use through libraries loaded at run time, whereas Screen() needs no connection and parses
 * the framebuffer file. The destructor undoes all this in order: connection, process, directory,
 * environment.
 */
#include "testsupport/XvfbServer.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern char** environ;

namespace testsupport {

namespace {

// Takes the first candidate that may be executed; an empty result means none was found.
std::string FindXvfb() {
    for (const char* candidate : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
        if (::access(candidate, X_OK) == 0) return candidate;
    return {};
}

// The big-endian 32-bit word at a byte offset.
std::uint32_t Word(const std::vector<std::uint8_t>& bytes, size_t at) {
    // The bytes 00 00 05 00 give 5 * 256 = 1280. The caller must make sure that four bytes exist
    // from `at` on.
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// The parts of libX11 and libXtst the input needs, loaded when first used: they are what Xvfb's
// own packages bring, and the build links neither.
using OpenDisplayFunction = void* (*)(const char*);
using CloseDisplayFunction = int (*)(void*);
using SyncFunction = int (*)(void*, int);
using StringToKeysymFunction = unsigned long (*)(const char*);
using KeysymToKeycodeFunction = unsigned char (*)(void*, unsigned long);
using FakeMotionFunction = int (*)(void*, int, int, int, unsigned long);
using FakeButtonFunction = int (*)(void*, unsigned int, int, unsigned long);
using FakeKeyFunction = int (*)(void*, unsigned int, int, unsigned long);

}  // namespace

ScreenImage::Pixel ScreenImage::At(int x, int y) const {
    // A point outside the image yields a default Pixel, so callers need no bounds check of their
    // own.
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Three bytes per pixel, rows without padding: in an image 1280 wide, (2, 1) starts at (1280 +
    // 2) * 3 = 3846.
    const size_t at = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

// Owns the two library handles and the X connection. The pointers are filled in step by step by
// OpenInput(), so the destructor has to cope with a partly filled object.
struct XvfbServer::Input {
    void* x11 = nullptr;
    void* xtst = nullptr;
    void* connection = nullptr;
    CloseDisplayFunction closeDisplay = nullptr;
    SyncFunction sync = nullptr;
    StringToKeysymFunction stringToKeysym = nullptr;
    KeysymToKeycodeFunction keysymToKeycode = nullptr;
    FakeMotionFunction fakeMotion = nullptr;
    FakeButtonFunction fakeButton = nullptr;
    FakeKeyFunction fakeKey = nullptr;

    ~Input() {
        // The connection is closed while libX11 is still loaded, because closeDisplay points into
        // that library.
        if (connection && closeDisplay) closeDisplay(connection);
        if (xtst) ::dlclose(xtst);
        if (x11) ::dlclose(x11);
    }
};

// Builds the input in a local object and moves it into `input` only when everything worked. A
// failure therefore unloads what was opened, leaves `input` empty and lets the next call try
// again, with the reason in `inputProblem`.
bool XvfbServer::OpenInput() {
    if (input) return true;
    if (!Running()) {
        inputProblem = problem;
        return false;
    }
    auto opened = std::make_unique<Input>();
    opened->x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    opened->xtst = ::dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!opened->x11 || !opened->xtst) {
        inputProblem = "the X test extension's library is not installed (libxtst6)";
        return false;
    }
    auto symbol = [](void* library, const char* name) { return ::dlsym(library, name); };
    const auto openDisplay = reinterpret_cast<OpenDisplayFunction>(symbol(opened->x11, "XOpenDisplay"));
    opened->closeDisplay = reinterpret_cast<CloseDisplayFunction>(symbol(opened->x11, "XCloseDisplay"));
    opened->sync = reinterpret_cast<SyncFunction>(symbol(opened->x11, "XSync"));
    opened->stringToKeysym = reinterpret_cast<StringToKeysymFunction>(symbol(opened->x11, "XStringToKeysym"));
    opened->keysymToKeycode =
        reinterpret_cast<KeysymToKeycodeFunction>(symbol(opened->x11, "XKeysymToKeycode"));
    opened->fakeMotion = reinterpret_cast<FakeMotionFunction>(symbol(opened->xtst, "XTestFakeMotionEvent"));
    opened->fakeButton = reinterpret_cast<FakeButtonFunction>(symbol(opened->xtst, "XTestFakeButtonEvent"));
    opened->fakeKey = reinterpret_cast<FakeKeyFunction>(symbol(opened->xtst, "XTestFakeKeyEvent"));
    // All the functions are checked here once, so Click() and Key() can call them without testing
    // for null.
    if (!openDisplay || !opened->closeDisplay || !opened->sync || !opened->stringToKeysym ||
        !opened->keysymToKeycode || !opened->fakeMotion || !opened->fakeButton || !opened->fakeKey) {
        inputProblem = "libX11 or libXtst lacks a function the input needs";
        return false;
    }
    // Connects to the display by name, so the input goes to this server whatever DISPLAY says at
    // the time.
    opened->connection = openDisplay(display.c_str());
    if (!opened->connection) {
        inputProblem = "the display " + display + " refused a connection";
        return false;
    }
    input = std::move(opened);
    return true;
}

bool XvfbServer::Click(int x, int y) {
    if (!OpenInput()) return false;
    // The pointer moves first, because a button event carries no position and lands where the
    // pointer is. The last argument of these calls is a delay, 0 for none.
    input->fakeMotion(input->connection, 0, x, y, 0);
    // Button 1 is pressed (1), then released (0).
    input->fakeButton(input->connection, 1, 1, 0);
    input->fakeButton(input->connection, 1, 0, 0);
    // XSync sends the buffered requests and waits until the server has processed them. The program
    // under test may still have the events waiting in its own queue.
    input->sync(input->connection, 0);
    return true;
}

// Sends one half of a keystroke: a full one takes a call with `down` true and another with false.
// Names are X keysym names such as "Return" or "a".
bool XvfbServer::Key(const std::string& keyName, bool down) {
    if (!OpenInput()) return false;
    const unsigned long keysym = input->stringToKeysym(keyName.c_str());
    // Both lookups report failure as 0: an unknown name has no keysym, and a keysym missing from
    // the keyboard map has no keycode.
    const unsigned char keycode = keysym ? input->keysymToKeycode(input->connection, keysym) : 0;
    if (keycode == 0) {
        inputProblem = "no key is called " + keyName;
        return false;
    }
    input->fakeKey(input->connection, keycode, down ? 1 : 0, 0);
    input->sync(input->connection, 0);
    return true;
}

// Reads the file afresh at each call and converts it to tightly packed RGB. A missing file reads
// as zero bytes and so gives nullopt, like a header that does not fit the data.
std::optional<ScreenImage> XvfbServer::Screen() const {
    // Xvfb keeps its screen in this file in the X window dump format: a header of big-endian
    // words, a colour map, then the rows.
    std::ifstream in(std::filesystem::path(framebufferDirectory) / "Xvfb_screen0", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    // The header words read below reach up to byte 79, so this check keeps them inside the buffer.
    if (bytes.size() < 100) return std::nullopt;
    const std::uint32_t headerSize = Word(bytes, 0);
    const std::uint32_t width = Word(bytes, 16);
    const std::uint32_t height = Word(bytes, 20);
    const std::uint32_t byteOrder = Word(bytes, 28);
    const std::uint32_t bitsPerPixel = Word(bytes, 44);
    const std::uint32_t bytesPerLine = Word(bytes, 48);
    const std::uint32_t colours = Word(bytes, 76);
    // Colour map entries take 12 bytes each: a header of 160 bytes and 256 colours put the first
    // row at 160 + 3072 = 3232.
    const size_t start = size_t{headerSize} + size_t{colours} * 12;
    // The size limits also keep width * 4 from overflowing 32 bits: at most 16384 * 4 = 65536.
    // Rows may be longer than their pixels need, but the last one must still end within the file.
    if (bitsPerPixel != 32 || width == 0 || height == 0 || width > 16384 || height > 16384 ||
        bytesPerLine < width * 4 || start + size_t{bytesPerLine} * height > bytes.size())
        return std::nullopt;
    ScreenImage image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgb.resize(size_t{width} * height * 3);
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            // Rows are stepped by bytesPerLine, not width * 4, to skip any padding at their end.
            const std::uint8_t* pixel = &bytes[start + y * bytesPerLine + x * 4];
            // Least significant byte first: blue, green, red, pad.
            const bool lsbFirst = byteOrder == 0;
            std::uint8_t* out = &image.rgb[(y * width + x) * 3];
            // With the most significant byte first the order is pad, red, green, blue, hence the
            // indices 1, 2, 3.
            out[0] = lsbFirst ? pixel[2] : pixel[1];
            out[1] = lsbFirst ? pixel[1] : pixel[2];
            out[2] = lsbFirst ? pixel[0] : pixel[3];
        }
    return image;
}

XvfbServer::XvfbServer() {
    const std::string program = FindXvfb();
    if (program.empty()) {
        problem = "Xvfb is not installed (scripts/setup installs it)";
        return;
    }
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        problem = "no pipe for Xvfb";
        return;
    }
    // Xvfb picks a free display and writes its number to the descriptor given.
    const std::string fd = std::to_string(pipeEnds[1]);
    // Its screen is kept in a file of a directory of our own, so that tests can read what it shows.
    std::string directoryTemplate = (std::filesystem::temp_directory_path() / "fendrel-xvfb-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the string holds the real path afterwards.
    if (::mkdtemp(directoryTemplate.data()) == nullptr) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        problem = "no directory for Xvfb's screen";
        return;
    }
    // Set as soon as the directory exists, so the destructor removes it even if a later step
    // fails.
    framebufferDirectory = directoryTemplate;
    const char* arguments[] = {program.c_str(),
                               "-displayfd",
                               fd.c_str(),
                               "-screen",
                               "0",
                               "1280x720x24",
                               "-fbdir",
                               framebufferDirectory.c_str(),
                               "-nolisten",
                               "tcp",
                               "-noreset",
                               nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child needs just the write end, which it inherits under the same number that -displayfd
    // names.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments), environ);
    // The parent's write end is closed as well; while it stayed open, a read would not see end of
    // file if Xvfb exited early.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        // A failed spawn leaves `pid` unspecified, and the destructor signals any positive value.
        pid = -1;
        problem = "Xvfb did not start";
        return;
    }
    std::string number;
    pollfd waiting{pipeEnds[0], POLLIN, 0};
    // A bound only so that a broken Xvfb cannot hang the suite.
    while (::poll(&waiting, 1, 10000) > 0) {
        char c = 0;
        // The newline ends the number: "99" and a newline make the display ":99". End of file or a
        // read error also ends the loop.
        if (::read(pipeEnds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(pipeEnds[0]);
    // The process may still be running here; `pid` stays set, so the destructor ends it.
    if (number.empty()) {
        problem = "Xvfb did not report its display";
        return;
    }
    display = ":" + number;
    if (const char* previous = std::getenv("DISPLAY")) {
        hadDisplay = true;
        // Copied, because the setenv below may invalidate the pointer getenv returned.
        previousDisplay = previous;
    }
    ::setenv("DISPLAY", display.c_str(), 1);
}

XvfbServer::~XvfbServer() {
    input.reset();  // its connection goes before the server
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        // Waiting reaps the child, and it also means Xvfb is gone before its screen directory is
        // removed.
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    if (!framebufferDirectory.empty()) {
        std::error_code code;
        std::filesystem::remove_all(framebufferDirectory, code);
    }
    // `display` is filled only on the path that changed DISPLAY, so a failed start leaves the
    // environment alone. A variable that was unset before is unset again, not left empty.
    if (!display.empty()) {
        if (hadDisplay)
            ::setenv("DISPLAY", previousDisplay.c_str(), 1);
        else
            ::unsetenv("DISPLAY");
    }
}

}  // namespace testsupport
