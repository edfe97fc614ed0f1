/*
 * Turns a page path, a type mask and extra filters into a chooser request, and the chooser's
 * answer into a URL and a folder. The constructor only gathers input; DoModal sends the request
 * and sets the results that the getters read. An absolute pick is made relative to the page when
 * possible, a relative pick is placed under the page's folder, and a URL with a scheme leaves the
 * page's folder as the current one.
 */
#include "host/widgets/URLPickerDlg.h"

#include "host/ui/MakeRelativePath.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/Display.h"

#include <array>

namespace {

struct TypeFilter {
    DWORD bit;
    const char* filter;
};

constexpr std::array<TypeFilter, 9> kTypeFilters = {{
    {0x1, "Web pages|*.htm;*.html;*.jsp;*.asp"},
    {0x2, "Style sheets and scripts|*.css;*.js"},
    {0x4, "All files|*.*"},
    {0x10, "Images|*.gif;*.jpg;*.jpeg;*.png;*.bmp"},
    {0x20, "Sounds|*.wav;*.mid;*.au;*.mp3"},
    {0x40, "Videos|*.avi;*.mpg;*.mpeg;*.mov"},
    {0x80, "Java classes|*.class"},
    {0x200, "Code bases|*.cab;*.ocx;*.jar"},
    {0x400, "Archives|*.jar;*.zip"},
}};

// A drive letter counts only with a separator after it: C:/a.htm is absolute, C:a.htm is not.
bool IsAbsolutePath(const CString& path) {
    if (path.IsEmpty())
        return false;
    if (path[0] == '/' || path[0] == '\\')
        return true;
    return path.GetLength() > 2 && path[1] == ':' && (path[2] == '/' || path[2] == '\\');
}

// The colon must be at index 2 or later, so the drive in C:/a.htm is no scheme. What stands before
// it must be scheme characters throughout: mailto:x passes with 6 of 6, a/b:c fails because the
// span stops after the a.
bool HasScheme(const CString& url) {
    int colon = url.Find(':');
    return colon > 1 &&
           url.Left(colon)
                   .SpanIncluding("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.")
                   .GetLength() == colon;
}

CString JoinPath(const CString& folder, const CString& relative) {
    if (folder.IsEmpty())
        return relative;
    CString last = folder.Right(1);
    return (last == "/" || last == "\\") ? folder + relative : folder + "/" + relative;
}

} // namespace

CURLPickerDlg::CURLPickerDlg(DWORD dwTypeMask, CWnd* pParent, const char* pszURL, const char*, void*,
                             const char* pszDocPath, IQXProject*, CStringList* pFilters, int, int,
                             const char*, int)
    : m_dwTypeMask(dwTypeMask), m_pParent(pParent), m_strInitialURL(pszURL), m_strDocPath(pszDocPath) {
    m_strCurrentDirectory = DirectoryOf(m_strDocPath);
    if (!pFilters)
        return;
    for (POSITION pos = pFilters->GetHeadPosition(); pos;) {
        CString filter = pFilters->GetNext(pos);
        if (filter.IsEmpty())
            continue;
        if (!m_strExtraFilters.IsEmpty())
            m_strExtraFilters += "|";
        m_strExtraFilters += filter;
    }
}

CString CURLPickerDlg::DirectoryOf(const char* pszPath) {
    CString path(pszPath);
    int slash = -1;
    for (int i = 0; i < path.GetLength(); ++i) {
        if (path[i] == '/' || path[i] == '\\')
            slash = i;
    }
    // The separator itself is dropped: /site/a.jsp gives /site, while a.jsp and /a.jsp both give
    // an empty folder.
    return slash < 0 ? CString() : path.Left(slash);
}

CString CURLPickerDlg::GetFilterText() const {
    CString text = m_strExtraFilters;
    // Extra filters come first, then the table rows in order. Mask 0x600 has bits 0x200 and 0x400,
    // so it adds Code bases and Archives.
    for (const TypeFilter& f : kTypeFilters) {
        if (!(m_dwTypeMask & f.bit))
            continue;
        if (!text.IsEmpty())
            text += "|";
        text += f.filter;
    }
    return text;
}

int CURLPickerDlg::DoModal() {
    mfc::ChooserRequest request;
    request.owner = m_pParent ? m_pParent->GetSafeHwnd() : nullptr;
    request.kind = "url";
    request.parameters["initial"] = static_cast<LPCTSTR>(m_strInitialURL);
    request.parameters["directory"] = static_cast<LPCTSTR>(DirectoryOf(m_strDocPath));
    request.parameters["filter"] = static_cast<LPCTSTR>(GetFilterText());
    CString mask;
    mask.Format("0x%X", m_dwTypeMask);
    request.parameters["mask"] = static_cast<LPCTSTR>(mask);
    mfc::ChooserAnswer answer = mfc::Choose(request);
    // Cancelling returns before any result is set, so the getters keep their earlier values.
    if (answer.cancelled)
        return IDCANCEL;

    CString picked(answer.text);
    picked.Trim();
    CString pageFolder = DirectoryOf(m_strDocPath);
    m_strURL = picked;
    // A file dialog answers with an absolute path; the page wants it relative to itself.
    if (IsAbsolutePath(picked) && !m_strDocPath.IsEmpty()) {
        CString relative;
        // When no relative path can be made, the absolute one stored above stays as the URL.
        if (MakeRelativePath(m_strDocPath, picked, relative))
            m_strURL = relative;
        m_strCurrentDirectory = DirectoryOf(picked);
    } else if (!HasScheme(picked)) {
        // For the page /site/p.jsp, a pick of img/a.gif gives the folder /site/img and a pick of
        // a.gif gives /site.
        CString folder = DirectoryOf(picked);
        m_strCurrentDirectory = folder.IsEmpty() ? pageFolder : JoinPath(pageFolder, folder);
    } else {
        m_strCurrentDirectory = pageFolder;
    }
    // Windows separators in a picked path become URL separators.
    m_strURL.Replace('\\', '/');
    return IDOK;
}

CString CURLPickerDlg::GetJavaClassDirectory(BOOL bRelative) const {
    if (HasScheme(m_strURL))
        return CString();
    CString folder = DirectoryOf(m_strURL);
    if (bRelative)
        return folder;
    return folder.IsEmpty() ? DirectoryOf(m_strDocPath) : JoinPath(DirectoryOf(m_strDocPath), folder);
}
