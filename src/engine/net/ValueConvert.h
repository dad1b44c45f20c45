#pragma once
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "engine/net/Properties.h"
#include "engine/wire/Value.h"

namespace Engine {

// Between the engine's typed values and the wire's. The wire has one more
// kind (null) that the engine does not carry: such contents are refused.
Wire::Value ToWire(const Value& value);
Wire::Array ToWire(const ValueList& values);
Wire::Properties ToWire(const PropertyTable& table);

// Nothing when a value (or a nested one) is null or a float is not finite;
// `error` tells which.
std::optional<Value> FromWire(const Wire::Value& value, std::string& error);
std::optional<ValueList> FromWire(const Wire::Array& values, std::string& error);
std::optional<PropertyTable> FromWire(const Wire::Properties& table, std::string& error);

// True when every float in the value (and nested ones) is finite.
bool IsFinite(const Value& value);
bool IsFinite(const ValueList& values);
// Every coordinate of the vectors in it lies within the world's extent
// (WorldExtent); plain numbers are not looked at.
bool InWorld(const Value& value);
bool InWorld(const ValueList& values);
// Depth of nested lists (a flat list is 1).
std::size_t NestingDepth(const ValueList& values);

} // namespace Engine
