/*
 * Looks up a dialog template in the current resource module and answers its caption, or the
 * fallback when module, template or caption is absent.
 */
#include "server/TemplateCaption.h"

#include "platform/mfc/ResourceModule.h"

CString TemplateCaption(UINT nIDTemplate, const CString& fallback) {
    const mfc::ResourceModule* module = mfc::AfxGetResourceModule();
    const mfc::DialogTemplate* found = module ? module->FindDialog(static_cast<int>(nIDTemplate)) : nullptr;
    if (!found || found->caption.empty())
        return fallback;
    return CString(found->caption.c_str());
}
