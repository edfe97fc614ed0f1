#pragma once
// The Frame page, for a FRAME inside a FRAMESET and for a floating frame
// (IFRAME). A floating frame edits its own WIDTH, HEIGHT and BORDER; a frame in
// a frameset edits its entries of the frameset's COLS and ROWS lists instead.

#include "controls/CheckCtrls.h"
#include "controls/ColorFontCtrls.h"
#include "controls/FramesetSizeEditCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"
#include "platform/com/CComPtr.h"

struct IQXHtmlItem;

class CFramePropPage : public CHTMLTagPropertyPage, public CFramesetSlotSource {
    DECLARE_DYNAMIC(CFramePropPage)

public:
    explicit CFramePropPage(BOOL bFloating);
    ~CFramePropPage() override;

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

    BOOL IsFloating() const { return m_bFloating; }
    IQXHtmlItem* GetEnclosingFrameset() override;
    int GetFrameIndex() override { return m_nFrameIndex; }
    int GetColumnCount() override { return m_nColumnCount; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void LocateInFrameset();

    BOOL m_bFloating;
    CComPtr<IQXHtmlItem> m_pFrameset;
    int m_nFrameIndex = 0;
    int m_nColumnCount = 1;

    CNumberEditCtrl m_ctrlMarginWidth;
    CNumberEditCtrl m_ctrlMarginHeight;
    CURLEditCtrl m_ctrlSrc;
    CScrollingComboCtrl m_ctrlScrolling;
    CFlagCheckCtrl m_ctrlNoResize;
    CNameEditCtrl m_ctrlName;
    CFrameBorderCheckCtrl m_ctrlFrameBorder;
    CAlignComboCtrl m_ctrlAlign;
    // A floating frame's own size and border.
    CBorderEditCtrl m_ctrlBorder;
    CWidthEditCtrl m_ctrlWidth;
    CHeightEditCtrl m_ctrlHeight;
    // A frame in a frameset: its border colour and its frameset entries.
    CAttributeColorCtrl m_ctrlBorderColor;
    CFrameColsEditCtrl m_ctrlCols;
    CFrameRowsEditCtrl m_ctrlRows;
};
