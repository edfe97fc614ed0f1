#pragma once

// Forward declarations of the tag definitions' interfaces and classes.

struct IQXAttribute;
struct IQXAttributeList;
struct IQXTag;
struct IQXTagList;
struct IQXTagCollection;
struct IQXTagService;

class CQXAttribute;
class CQXAttributeList;
class CQXTag;
class CQXTagList;
class CQXTagService;

namespace tp::tags {
enum class BodyRule : long;
struct AttributeDef;
struct TagDef;
class TagTable;
} // namespace tp::tags
