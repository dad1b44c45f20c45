#pragma once
// Encoding of typed values, arrays and property tables (layout in Value.h).
#include "engine/wire/ByteReader.h"
#include "engine/wire/ByteWriter.h"
#include "engine/wire/Value.h"

namespace Engine::Wire {

void WriteValue(ByteWriter& out, const Value& value);
void WriteArray(ByteWriter& out, const Array& array);
void WriteProperties(ByteWriter& out, const Properties& properties);

Value ReadValue(ByteReader& in);
Array ReadArray(ByteReader& in);
Properties ReadProperties(ByteReader& in);

}  // namespace Engine::Wire
