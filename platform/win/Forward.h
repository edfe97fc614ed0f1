#pragma once
// The Windows-service stand-ins, for headers that only pass them around.

struct tagLOGFONTA;
using LOGFONTA = tagLOGFONTA;
