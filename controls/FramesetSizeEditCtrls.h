#pragma once
// A frame's width or height as its entry in the COLS or ROWS list of the
// enclosing FRAMESET: pixels, "% of frameset" or "all remaining" (`*`, or a
// share such as `2*`). The list is read from the FRAMESET and the rebuilt list
// is written back to it; the frame's own attributes are left alone. A frame
// outside a frameset shows the size fields disabled.

#include "controls/UnitEditCtrls.h"

struct IQXHtmlItem;

// Where a frame sits: the page that owns the size edits tells them.
class CFramesetSlotSource {
public:
    virtual ~CFramesetSlotSource() = default;
    // The FRAMESET the frame belongs to; nullptr when there is none.
    virtual IQXHtmlItem* GetEnclosingFrameset() = 0;
    // The frame's position among the frameset's frames and nested framesets.
    virtual int GetFrameIndex() = 0;
    // The number of entries of the frameset's COLS list (1 without COLS).
    virtual int GetColumnCount() = 0;
};

// The arithmetic of a COLS or ROWS list: entries are separated by commas.
namespace framesetlist {
// 1 + the number of commas; 1 for an empty list.
int EntryCount(const char* list);
// The entry at nSlot without the blanks around it; false when the list has fewer entries.
bool GetEntry(const char* list, int nSlot, CString& entry);
// The list with the entry at nSlot replaced by value, the blanks around the old
// entry kept; false (and nothing changed) when the list has no entry at nSlot.
bool ReplaceEntry(const char* list, int nSlot, const char* value, CString& result);
} // namespace framesetlist

class CFramesetSizeEditCtrl : public CSizeEditCtrl {
public:
    const std::vector<UINT>& GetUnitStringIDs() override;
    UINT GetDefaultUnitID() override;
    void InitControl() override;
    CString GetTagValue() override;
    CString GetControlValue() override;
    void SetControlValue(const char* value) override;
    BOOL IsValueValid(UINT* pMsgId) override;
    BOOL IsModified() override;
    void SaveToTag() override;

    // The "all remaining" unit's string id; -1 until the unit list is built.
    UINT GetAllRemainingUnitID() const { return m_nAllRemainingID; }
    // The slot of this frame in the list (column or row number).
    int GetSlot();

protected:
    CFramesetSizeEditCtrl(UINT nAttributeID, CFramesetSlotSource* pOwner);
    virtual int SlotOf(int nFrameIndex, int nColumnCount) = 0;
    void OnUnitListCommand(UINT nCode) override;

private:
    void ReadList();
    bool HasSlot();
    void EnableForUnit();

    UINT m_nAllRemainingID = static_cast<UINT>(-1);
    CFramesetSlotSource* m_pOwner;
    CString m_strList;
    std::vector<UINT> m_units;
};

class CFrameColsEditCtrl : public CFramesetSizeEditCtrl {
public:
    explicit CFrameColsEditCtrl(CFramesetSlotSource* pOwner);

protected:
    int SlotOf(int nFrameIndex, int nColumnCount) override;
};

class CFrameRowsEditCtrl : public CFramesetSizeEditCtrl {
public:
    explicit CFrameRowsEditCtrl(CFramesetSlotSource* pOwner);

protected:
    int SlotOf(int nFrameIndex, int nColumnCount) override;
};
