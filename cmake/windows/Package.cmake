# The Windows download, built with everything else (cmake/windows/package.sh):
#
#   package/SmsDock-<version>-win64-绿色版.zip    the portable edition
#   package/SmsDock-<version>-win64-setup.exe    the per-user installer
#
# smsdock.exe goes in as soon as the build has a smsdock target; smsdock-cli.exe and
# smsdock-demo-site.exe always. scripts/package-windows.sh builds it and names the two files.

find_program(SMSDOCK_MAKENSIS makensis REQUIRED)

set(SMSDOCK_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)
set(SMSDOCK_PACKAGE_NAME SmsDock-${PROJECT_VERSION}-win64)
set(SMSDOCK_PACKAGE_ZIP ${SMSDOCK_PACKAGE_DIR}/${SMSDOCK_PACKAGE_NAME}-绿色版.zip)
set(SMSDOCK_PACKAGE_SETUP ${SMSDOCK_PACKAGE_DIR}/${SMSDOCK_PACKAGE_NAME}-setup.exe)

set(packaged_programs smsdock-cli smsdock-demo-site)
if(TARGET smsdock)
    list(PREPEND packaged_programs smsdock)
endif()
set(program_files)
foreach(program ${packaged_programs})
    list(APPEND program_files $<TARGET_FILE:${program}>)
endforeach()

list(GET CMAKE_PREFIX_PATH 0 third_party_prefix)
file(GLOB package_templates ${SMSDOCK_ROOT}/cmake/windows/package/*)
add_custom_command(
    OUTPUT ${SMSDOCK_PACKAGE_ZIP} ${SMSDOCK_PACKAGE_SETUP}
    COMMAND ${SMSDOCK_ROOT}/cmake/windows/package.sh ${SMSDOCK_PACKAGE_DIR} ${PROJECT_VERSION}
        ${third_party_prefix} ${program_files}
    DEPENDS ${packaged_programs} ${SMSDOCK_ROOT}/cmake/windows/package.sh
        ${SMSDOCK_ROOT}/cmake/windows/make-ico.sh ${package_templates}
        ${SMSDOCK_ROOT}/LICENSE ${third_party_prefix}/VERSIONS
    COMMENT "Packaging the Windows download: the portable zip and the installer"
    VERBATIM
)
add_custom_target(windows_package ALL DEPENDS ${SMSDOCK_PACKAGE_ZIP} ${SMSDOCK_PACKAGE_SETUP})
