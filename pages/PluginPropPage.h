#pragma once
// The Plugin page: data source, MIME type, installation page, name and layout
// of an EMBED. The data-source browse offers the file types of the current
// data file, "MP3 audio Files (*.mp3;*.mpga)", from the shared MIME database.

#include "controls/CheckCtrls.h"
#include "controls/NumberEditCtrls.h"
#include "controls/TextEditCtrls.h"
#include "controls/URLEditCtrls.h"
#include "controls/UnitEditCtrls.h"
#include "controls/ValueComboCtrls.h"
#include "framework/HTMLTagPropertyPage.h"

class CPluginPropPage : public CHTMLTagPropertyPage {
    DECLARE_DYNAMIC(CPluginPropPage)

public:
    CPluginPropPage();

    GUID GetPageHelpGUID() override;
    UINT GetCaptionID() override;
    void RegisterControls() override;

    // The picker's filters for a plug-in file: one "%s Files (%s)|%s" entry per
    // type its name stands for.
    static void AddFileFilters(const char* pszFileName, CStringList* pFilters);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    static void FillFilters(CStringList* pFilters, void* pContext);

    CString m_strFileName;

    CWidthEditCtrl m_ctrlWidth;
    CVSpaceEditCtrl m_ctrlVSpace;
    CAttributeEditCtrl m_ctrlType;
    CURLEditCtrl m_ctrlSrc;
    CURLEditCtrl m_ctrlPluginsPage;
    CNoBorderCheckCtrl m_ctrlNoBorder;
    CNameEditCtrl m_ctrlName;
    CHSpaceEditCtrl m_ctrlHSpace;
    CHiddenCheckCtrl m_ctrlHidden;
    CHeightEditCtrl m_ctrlHeight;
    CBorderEditCtrl m_ctrlBorder;
    CAlignComboCtrl m_ctrlAlign;
};
