#pragma once
// The display: what shows the window model to someone and feeds input back.
// The model calls it to measure text and read system metrics, to wait for the
// next input while a modal loop is idle, and to show message boxes, choosers
// and help; it tells it (and any other observer) about every window created,
// destroyed or changed. One display is current at a time; without one set,
// a headless display with no input is used (every modal loop ends with Cancel).

#include "platform/mfc/Gdi.h"
#include "platform/mfc/Wnd.h"

#include <map>
#include <string>
#include <string_view>

namespace mfc {

// Told about every window of the model.
class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    virtual void OnWindowCreated(HWND hWnd) {}
    // Sent before the window leaves the table: its state can still be read.
    virtual void OnWindowDestroyed(HWND hWnd) {}
    virtual void OnWindowChanged(HWND hWnd, WindowChange what) {}
};
void AddWindowObserver(WindowObserver* observer);
void RemoveWindowObserver(WindowObserver* observer);

struct MessageBoxRequest {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT style = MB_OK;
};

// A request for one of the host's choosers: kind "url" (the URL picker),
// "control", "component", "file", ... with parameters such as "initial",
// "directory" or "filter". Answered with a text or cancelled.
struct ChooserRequest {
    HWND owner = nullptr;
    std::string kind;
    std::map<std::string, std::string> parameters;
};
struct ChooserAnswer {
    bool cancelled = true;
    std::string text;
};

// The outcome of waiting for input.
enum class InputWait {
    Delivered,  // some input was turned into the model's messages
    EndOfInput, // no more input will come: the modal loop ends with Cancel
};

// Pixels per average character and per line of a font: the dialog base units
// that MapDialogRect scales by (x * cx / 4, y * cy / 8).
struct FontMetrics {
    int averageCharWidth = 6;
    int height = 13;

    // Dialog units in pixels.
    int DialogUnitsX(int units) const { return units * averageCharWidth / 4; }
    int DialogUnitsY(int units) const { return units * height / 8; }
};

class Display : public WindowObserver {
public:
    // Size of text in a font: the width of the widest line and the height of all
    // lines. With DT_WORDBREAK and a positive wrapWidth, lines wrap at blanks.
    virtual SIZE MeasureText(std::string_view text, const FontSpec& font, UINT format, int wrapWidth) = 0;
    virtual FontMetrics GetFontMetrics(const FontSpec& font) = 0;
    virtual int GetSystemMetrics(int index) = 0;
    // Waits for the next input for the modal window (the top one of the modal stack).
    virtual InputWait WaitForInput(HWND modalWindow) = 0;
    // Shows a message box; answers the pressed button (IDOK, IDYES, ...).
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    virtual ChooserAnswer Choose(const ChooserRequest& request) = 0;
    // Help for a topic (a page's help GUID in braced text form, or a help id).
    virtual void ShowHelp(HWND owner, const std::string& topic) {}
    // A modal loop started or ended for a window (a display shows or hides it).
    virtual void OnModalLoopStarted(HWND hWnd) {}
    virtual void OnModalLoopEnded(HWND hWnd, int result) {}
};

// The current display; never null.
Display& GetDisplay();
// nullptr restores the built-in headless display.
void SetDisplay(Display* display);

// Makes a display current for its lifetime and restores the previous one.
class DisplayScope {
public:
    explicit DisplayScope(Display& display);
    ~DisplayScope();
    DisplayScope(const DisplayScope&) = delete;
    DisplayScope& operator=(const DisplayScope&) = delete;

private:
    Display* m_previous;
};

// A chooser request through the current display.
ChooserAnswer Choose(const ChooserRequest& request);
// Help through the current display.
void ShowHelp(HWND owner, const std::string& topic);

// The buttons a message box style shows, in order, and its default button.
std::vector<int> MessageBoxButtons(UINT style);
int MessageBoxDefaultButton(UINT style);
// "OK", "Yes", ... for IDOK, IDYES, ...
const char* ButtonName(int id);

} // namespace mfc
