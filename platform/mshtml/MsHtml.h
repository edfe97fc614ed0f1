#pragma once

// Every browser document-object-model interface.
#include "platform/mshtml/IHTMLDocument2.h"
#include "platform/mshtml/IHTMLElement.h"
#include "platform/mshtml/IHTMLElementKinds.h"
#include "platform/mshtml/IHTMLFormElements.h"
#include "platform/mshtml/IHTMLStyle.h"
