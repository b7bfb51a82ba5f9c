# `cmake --install` gives a prefix a caller can use: the ten libraries in lib/ (the host looks for
# them in ../lib beside itself, and the catchment driver loads the farm model from its own folder,
# so they stay together there), the host in bin/, one C header per library in include/tarvo/, and
# a CMake package (find_package(tarvo) gives tarvo::<Library> with its header).
include(CMakePackageConfigHelpers)

set(TARVO_DELIVERABLES FrvTarvo TarvoMod rQuorrelP rQuorrelN rQuorrelE rQuorrelS hydOrderS hydOrderP
    TARVOestuary2016 gridmix)
set(installed)
foreach(lib ${TARVO_DELIVERABLES})
  if(TARGET ${lib})
    target_include_directories(${lib} INTERFACE $<INSTALL_INTERFACE:include>)
    list(APPEND installed ${lib})
  endif()
endforeach()

install(TARGETS ${installed} EXPORT tarvoTargets LIBRARY DESTINATION lib)
if(TARGET tarvo)
  install(TARGETS tarvo RUNTIME DESTINATION bin)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tarvo DESTINATION include)
install(EXPORT tarvoTargets NAMESPACE tarvo:: DESTINATION lib/cmake/tarvo)

file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/tarvoConfig.cmake.in [=[
@PACKAGE_INIT@
include("${CMAKE_CURRENT_LIST_DIR}/tarvoTargets.cmake")
check_required_components(tarvo)
]=])
configure_package_config_file(${CMAKE_CURRENT_BINARY_DIR}/tarvoConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/tarvoConfig.cmake INSTALL_DESTINATION lib/cmake/tarvo)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/tarvoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvoConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/tarvoConfigVersion.cmake
  DESTINATION lib/cmake/tarvo)
