#pragma once
// Forward declarations of the Qt display's classes.

namespace tagprops::qt {
class QtDisplay;
struct QtDisplayOptions;
class WindowMirror;
class MirroredWindow;
class DialogMirror;
class StaticMirror;
class ButtonMirror;
class EditMirror;
class ComboBoxMirror;
class ListBoxMirror;
class ListViewMirror;
class TabMirror;
class FontMapper;
class InputRouter;
struct LayoutProblem;
} // namespace tagprops::qt
