# SPDX-License-Identifier: MIT
# The optimised builds take Debian's hardening flags as a package build does
# (fortified calls, stack protector, relro and bindnow; the compiler makes position
# independent programs already), asked of dpkg-buildflags so that they follow the
# distribution. Its optimisation, debug and path flags are left to the build type.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(klik_hardening_flags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*|-fdebug-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

klik_hardening_flags(CPPFLAGS preprocessor_flags)
klik_hardening_flags(CXXFLAGS compiler_flags)
klik_hardening_flags(LDFLAGS linker_flags)
set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_options("$<${optimised}:${preprocessor_flags};${compiler_flags}>")
add_link_options("$<${optimised}:${linker_flags}>")
