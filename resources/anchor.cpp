// A static library needs at least one object of its own; the pictures themselves are compiled
// in by qt_add_resources (see CMakeLists.txt).
namespace zorbel_resources {
int anchor() { return 0; }
}  // namespace zorbel_resources
