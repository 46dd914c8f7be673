# ZORBEL_DPKG_BUILDFLAGS: compile and link with the flags Debian builds its packages with, from
# dpkg-buildflags: the stack protector, _FORTIFY_SOURCE, format checks, read-only relocations
# and immediate binding (BIND_NOW). Without DEB_BUILD_MAINT_OPTIONS in the environment every
# hardening feature is asked for, as lintian and hardening-check expect of a package.
option(ZORBEL_DPKG_BUILDFLAGS "Compile and link with the hardening flags of dpkg-buildflags" OFF)
if(ZORBEL_DPKG_BUILDFLAGS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  set(maint_options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  if(maint_options STREQUAL "")
    set(maint_options "hardening=+all")
  endif()
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${maint_options}"
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
    message(STATUS "dpkg-buildflags ${kind}: ${flags}")
  endforeach()
  # What later Debian releases add under hardening=+all and hardening-check looks for, where the
  # compiler has it: stack clash protection and control-flow protection.
  if(maint_options MATCHES "hardening=\\+all")
    include(CheckCXXCompilerFlag)
    foreach(flag -fstack-clash-protection -fcf-protection)
      string(MAKE_C_IDENTIFIER "ZORBEL_HAS${flag}" has_flag)
      check_cxx_compiler_flag(${flag} ${has_flag})
      if(${has_flag})
        add_compile_options(${flag})
      endif()
    endforeach()
  endif()
endif()
