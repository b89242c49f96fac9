#pragma once
// The version of the sign control library, as its About page shows it.
namespace LumarollVersion {
constexpr int Major = 3;
constexpr int Minor = 2;
constexpr int Revision = 0;
} // namespace LumarollVersion
