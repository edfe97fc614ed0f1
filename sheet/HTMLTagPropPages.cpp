/*
 * Defines the defaulted constructor and virtual destructor of an object without state.
 */
#include "sheet/HTMLTagPropPages.h"

CHTMLTagPropPages::CHTMLTagPropPages() = default;

CHTMLTagPropPages::~CHTMLTagPropPages() = default;
