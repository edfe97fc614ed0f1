#pragma once
// The URL picker: chooses a file of the site for a URL field. It is one of the
// display's choosers (kind "url"): a person gets a file dialog rooted at the
// folder of the page being edited, a script answers with `pick`. A file picked
// by its absolute path comes back relative to the page's folder.

#include "platform/mfc/CString.h"

class CWnd;
class CStringList;
struct IQXProject;

// The kinds of file the picker offers (its type mask).
inline constexpr DWORD URLPICKER_DOCUMENTS = 0x7;
inline constexpr DWORD URLPICKER_IMAGES = 0x10;
inline constexpr DWORD URLPICKER_SOUNDS = 0x20;
inline constexpr DWORD URLPICKER_VIDEOS = 0x40;
inline constexpr DWORD URLPICKER_JAVA_CLASSES = 0x80;
inline constexpr DWORD URLPICKER_PLUGIN_DATA = 0x100;
inline constexpr DWORD URLPICKER_CODEBASE = 0x200;
inline constexpr DWORD URLPICKER_ARCHIVES = 0x600;
inline constexpr DWORD URLPICKER_ALL = 0x7F;

class CURLPickerDlg {
public:
    // pszDocPath is the page being edited; pFilters extra "Description|*.ext"
    // filters (may be null). The registry key, object, favourites, flags and
    // target are accepted for the editor's callers and not used here.
    CURLPickerDlg(DWORD dwTypeMask, CWnd* pParent, const char* pszURL, const char* pszRegKey, void* pObject,
                  const char* pszDocPath, IQXProject* pFavorites, CStringList* pFilters, int nFlags1,
                  int nFlags2, const char* pszTarget, int bShowRelative);

    // IDOK when a URL was picked, IDCANCEL otherwise.
    int DoModal();

    CString GetURL() const { return m_strURL; }
    // The folder the picked file is in (the page's folder before a pick or for a
    // URL outside the site).
    CString GetCurrentPageDirectory() const { return m_strCurrentDirectory; }
    // The folder of a picked Java class: relative to the page's folder when
    // bRelative, else absolute.
    CString GetJavaClassDirectory(BOOL bRelative) const;

    DWORD GetTypeMask() const { return m_dwTypeMask; }
    // The file-name patterns the picker offers for its type mask and extra filters.
    CString GetFilterText() const;
    // The folder of pszDocPath: cut before its last '/' or '\'.
    static CString DirectoryOf(const char* pszPath);

private:
    DWORD m_dwTypeMask;
    CWnd* m_pParent;
    CString m_strInitialURL;
    CString m_strDocPath;
    CString m_strExtraFilters;
    CString m_strURL;
    CString m_strCurrentDirectory;
};
