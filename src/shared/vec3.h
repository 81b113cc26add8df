#pragma once

#include <cmath>

#include "platform/rounding.h"

namespace tovrik {

// Three coordinates in the middle of a calculation. They become singles again only when stored.
struct Vec3 {
    double x;
    double y;
    double z;

    bool operator==(const Vec3&) const = default;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline Vec3 operator/(Vec3 a, double k) { return {a.x / k, a.y / k, a.z / k}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline double length(Vec3 a) { return std::sqrt(dot(a, a)); }

inline void store(Vec3 value, float& x, float& y, float& z) {
    x = to_single(value.x);
    y = to_single(value.y);
    z = to_single(value.z);
}

}  // namespace tovrik
