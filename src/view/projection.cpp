#include "view/projection.h"

#include <cmath>

// The order of the operations here decides pixels: do not simplify the formulas.

namespace tovrik {
namespace {

constexpr float PLANE_FACTOR_XY = 0.94f;
constexpr float PLANE_FACTOR_Z = 0.95f;
constexpr float COS_LIMIT_VIEW = 0.9999999f;
constexpr float COS_LIMIT_GENERATOR = 0.9999f;
constexpr float PIXEL_SCALE = 15.2f;
constexpr double SCREEN_CENTRE_X = 320;
constexpr double SCREEN_CENTRE_Y = 208;

// The eye, the point and the plane point along one axis.
struct OnAxis {
    double e, w, q;
};

// The hit's coordinate on axis `a`, times the denominator; `b` and `c` are the other two axes.
double hit_numerator(OnAxis a, OnAxis b, OnAxis c) {
    const double to_eye = a.e - a.w;
    const double t1 = to_eye * a.e * a.q;
    const double t2 = a.w * b.e * b.e;
    const double t3 = a.w * c.e * c.e - a.w * b.w * b.e - a.w * c.w * c.e;
    const double t4 = to_eye * b.e * b.q;
    const double t5 = to_eye * c.e * c.q - to_eye * b.w * b.e - to_eye * c.w * c.e;
    return t1 + t2 + t3 + t4 + t5;
}

// Where the line from `w` to the eye crosses the image plane; the plane's centre if it never does.
Vec3 hit_of(Vec3 w, const ViewSettings& view) {
    const Vec3 e = view.eye();
    const Vec3 q = view.plane_point();
    const float denominator =
        to_single((e.x * e.x + e.y * e.y) + (e.z * e.z - w.x * e.x - w.y * e.y - w.z * e.z));
    if (denominator == 0) return view.plane_centre();

    const OnAxis x{e.x, w.x, q.x}, y{e.y, w.y, q.y}, z{e.z, w.z, q.z};
    return Vec3{hit_numerator(x, y, z), hit_numerator(y, x, z), hit_numerator(z, x, y)} /
           denominator;
}

}  // namespace

void compute_image_plane(ViewSettings& view) {
    view.plane_point_x = PLANE_FACTOR_XY * view.eye_x;
    view.plane_point_y = PLANE_FACTOR_XY * view.eye_y;
    view.plane_point_z = PLANE_FACTOR_Z * view.eye_z;

    const Vec3 eye = view.eye();
    store(eye * (dot(eye, view.plane_point()) / dot(eye, eye)), view.plane_centre_x,
          view.plane_centre_y, view.plane_centre_z);
}

bool is_in_front(Vec3 relative, Vec3 plane_centre) {
    return dot(relative, plane_centre) <= dot(plane_centre, plane_centre);
}

void project_point(PointTable& points, const ViewSettings& view, int p, EngineForm form) {
    points.set_hit(p, hit_of(points.work(p), view));
    const Vec3 hit = points.hit(p);
    const Vec3 centre = view.plane_centre();
    const Vec3 up = points.hit(UP_REFERENCE_POINT) - centre;

    const float radius = to_single(length(hit - centre));
    const double divisor = length(up) * radius;
    const float cosine = divisor == 0 ? 1 : to_single(dot(hit - centre, up) / divisor);
    points.hit_radius[p] = radius;
    points.hit_cos[p] = cosine;
    points.image_v[p] = radius * cosine;

    const float limit = form == ENGINE_FORM_VIEW ? COS_LIMIT_VIEW : COS_LIMIT_GENERATOR;
    if (std::abs(cosine) > limit) {
        points.image_u[p] = 0;
        return;
    }
    const float across = to_single(std::sqrt(1 - double{cosine} * cosine) * radius);
    const bool to_the_left = hit.y * centre.x - hit.x * centre.y < 0;
    points.image_u[p] = to_the_left ? -across : across;
}

void map_to_screen(PointTable& points, const ViewSettings& view, int p) {
    const double u = points.image_u[p];
    const double v = points.image_v[p];
    points.screen_x[p] =
        to_single(u * view.magnifier * PIXEL_SCALE + SCREEN_CENTRE_X + view.shift_h);
    points.screen_y[p] =
        to_single(v * view.magnifier * -PIXEL_SCALE + (SCREEN_CENTRE_Y - view.shift_v));
}

}  // namespace tovrik
