# Rigid-body physics: Bullet, behind platform/Physics.h.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(varenda_app PUBLIC PkgConfig::BULLET)
