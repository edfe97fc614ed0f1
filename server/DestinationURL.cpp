#include "server/DestinationURL.h"

CString DestinationURL(const CString& directory, const CString& value) {
    if (value.IsEmpty() || value.Find(":/") >= 0 || value.Find(":\\") >= 0)
        return value;
    if (directory.IsEmpty())
        return value;
    CString composed;
    composed.Format("%s/%s", directory.GetString(), value.GetString());
    if (composed[0] == '/')
        return "file://" + composed;
    bool drive = composed.GetLength() > 2 && composed[1] == ':';
    return drive ? "file:///" + composed : composed;
}
