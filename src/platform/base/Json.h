// JSON with members in the order written. Heavy: include it from source files only; headers use JsonFwd.h.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/base/JsonFwd.h"
