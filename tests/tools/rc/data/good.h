/*
 * Supplies one integer macro, usable in preprocessor conditions as well as code.
 */
#pragma once
#define IDS_GOOD 42
