# Rigid-body physics: Bullet, behind platform/Physics.h.
if(NOT TARGET PkgConfig::BULLET)  # the web build makes its own
  pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
endif()
target_link_libraries(varenda_platform PUBLIC PkgConfig::BULLET)
