#pragma once
// A plug-in's data file as the editor knows it: the MIME types its name stands
// for, each with a description and its file-name extensions, from the shared
// MIME database. The plug-in page builds its browse filters from them.

#include "platform/mfc/CString.h"

class CPluginObject {
public:
    explicit CPluginObject(const char* pszFileName);

    // The descriptions of the file's types, separated by '|' ("MP3 audio").
    CString GetMIMEStrings() const { return m_strDescriptions; }
    // The extensions of each type, the groups separated by '|' in the order of
    // the descriptions, the extensions of one group by ',' ("mp3,mpga").
    CString GetFileExtents() const { return m_strExtensions; }
    // The attribute of a plug-in element that names its data file.
    static CString GetFilenameAttributeName();

private:
    CString m_strDescriptions;
    CString m_strExtensions;
};
