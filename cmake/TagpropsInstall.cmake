# What `cmake --install` puts in place, and the Debian package CPack makes of it:
#   runtime (package tagprops): the program, its window program and image
#     reader module, its man page, the desktop entry;
#   development (package tagprops-dev): the component's static libraries and
#   headers and a CMake package config, so that an editor can
#     find_package(tagprops)
#     target_link_libraries(editor PRIVATE tagprops::tagprops tagprops::qt)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TP_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tagprops)
set(TP_INCLUDE_DIR ${CMAKE_INSTALL_INCLUDEDIR}/tagprops)

install(TARGETS tagprops_app RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
# What `tagprops` starts or loads when it needs Qt's GUI libraries: the window
# program for `edit` and the image reader module (see app/CMakeLists.txt).
if(TAGPROPS_BUILD_QT)
  install(TARGETS tagprops_edit RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tagprops COMPONENT runtime)
  install(TARGETS tagprops_qt_images LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tagprops COMPONENT runtime)
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/tagprops.1 ${PROJECT_BINARY_DIR}/packaging/tagprops.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tagprops.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT runtime)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tagprops.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT runtime)

# The libraries the component and its Qt display are made of: everything they
# link, found by walking their link interfaces (the program's own libraries
# and the build tools stay out). The imported targets met on the way are what
# an embedding editor must find too.
function(tp_collect_libraries out imported_out)
  set(pending ${ARGN})
  set(found)
  set(imported_found)
  while(pending)
    list(POP_FRONT pending name)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" name "${name}")
    if(name IN_LIST found OR name IN_LIST imported_found)
      continue()
    endif()
    # An imported target may be visible only in the folder that found it.
    if(NOT TARGET ${name})
      if(name MATCHES "::")
        list(APPEND imported_found ${name})
      endif()
      continue()
    endif()
    get_target_property(imported ${name} IMPORTED)
    if(imported)
      list(APPEND imported_found ${name})
      continue()
    endif()
    list(APPEND found ${name})
    get_target_property(links ${name} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
  set(${imported_out} ${imported_found} PARENT_SCOPE)
endfunction()

# What the package config does for each imported target the libraries link:
# a pkg-config target is looked up again by the module name pkg-config was
# asked for here; a package's own target (Qt6::Widgets, uriparser::uriparser)
# is found again with find_dependency.
function(tp_write_dependencies file)
  set(text "# Written by cmake/TagpropsInstall.cmake: the imported targets the component links.\n")
  string(APPEND text "include(CMakeFindDependencyMacro)\n")
  foreach(target IN LISTS ARGN)
    if(target MATCHES "^PkgConfig::(.*)$")
      set(prefix ${CMAKE_MATCH_1})
      string(APPEND text "find_dependency(PkgConfig)\n"
                         "pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET $CACHE{${prefix}_MODULE_NAME})\n")
    elseif(target MATCHES "^Qt6::(.*)$")
      string(APPEND text "find_dependency(Qt6 COMPONENTS ${CMAKE_MATCH_1})\n")
    elseif(target MATCHES "^([^:]+)::")
      string(APPEND text "find_dependency(${CMAKE_MATCH_1})\n")
    endif()
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

set(tp_exported tagprops)
if(TAGPROPS_BUILD_QT)
  list(APPEND tp_exported tp_qt)
  set_target_properties(tp_qt PROPERTIES EXPORT_NAME qt)
endif()
tp_collect_libraries(tp_exported_libraries tp_imported_targets ${tp_exported})
tp_write_dependencies(${PROJECT_BINARY_DIR}/packaging/tagpropsDependencies.cmake ${tp_imported_targets})
install(TARGETS ${tp_exported_libraries} EXPORT tagpropsTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}/tagprops COMPONENT development
        INCLUDES DESTINATION ${TP_INCLUDE_DIR})
foreach(library IN LISTS tp_exported_libraries)
  target_include_directories(${library} INTERFACE $<INSTALL_INTERFACE:${TP_INCLUDE_DIR}>)
endforeach()

# Headers keep the paths the code includes them by ("sheet/HTMLTagPropertySheet.h").
foreach(folder platform host framework controls server jsp pages sheet res ui)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} DESTINATION ${TP_INCLUDE_DIR} COMPONENT development
            FILES_MATCHING PATTERN "*.h" PATTERN "*.def")
  endif()
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated/ DESTINATION ${TP_INCLUDE_DIR} COMPONENT development
        FILES_MATCHING PATTERN "*.h")

install(EXPORT tagpropsTargets NAMESPACE tagprops:: DESTINATION ${TP_CMAKE_DIR} COMPONENT development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/packaging/tagpropsConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/packaging/tagpropsConfig.cmake INSTALL_DESTINATION ${TP_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/packaging/tagpropsConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tagpropsConfig.cmake
              ${PROJECT_BINARY_DIR}/packaging/tagpropsConfigVersion.cmake
              ${PROJECT_BINARY_DIR}/packaging/tagpropsDependencies.cmake
        DESTINATION ${TP_CMAKE_DIR} COMPONENT development)

# The Debian packages, from the build as it is: `cpack --config CPackConfig.cmake`
# in the build folder installs what was built and packs it; nothing is compiled.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tagprops)
set(CPACK_PACKAGE_VENDOR "tagprops developers")
set(CPACK_PACKAGE_CONTACT "tagprops developers <tagprops@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "property sheets for the elements of HTML and JSP pages")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tagprops)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
# The program without its debug information (static libraries keep theirs).
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME tagprops)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION web)
# The shared libraries the program links (Qt, fontconfig, uriparser, the C++
# runtime) come from dpkg-shlibdeps; what it loads at run time is named here.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "qt6-image-formats-plugins, libqt6svg6, shared-mime-info, fonts-dejavu-core")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME tagprops-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "tagprops (= ${PROJECT_VERSION}), qt6-base-dev, libfontconfig-dev, liburiparser-dev, libzip-dev, libxml2-dev")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "the tagprops program: show, edit and run property sheets of page elements")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "the tagprops component and its Qt display, for embedding in an editor")
include(CPack)
