# Sources of src/support: the configuration report, help and About.
target_sources(quillary_gui PRIVATE
  support/ConfigReport.cpp support/ConfigReport.h
  support/CountryCodes.cpp support/CountryCodes.h
  support/ConfigurationInfo.cpp support/ConfigurationInfo.h
  support/HelpWindow.cpp support/HelpWindow.h
  support/ShowGoUrl.cpp support/ShowGoUrl.h
  support/Splash.cpp support/Splash.h
)

# The help topics go into the program folder, beside the executable.
file(GLOB QUILLARY_HELP_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/help/*)
foreach(file ${QUILLARY_HELP_FILES})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${QUILLARY_PROGRAM_DIR}/help/${name} COPYONLY)
endforeach()
install(DIRECTORY ${QUILLARY_PROGRAM_DIR}/help DESTINATION .)
