# Sources of src/support: the configuration report, help and About.
target_sources(quillary_gui PRIVATE
  support/ConfigReport.cpp support/ConfigReport.h
  support/Confinfo.cpp support/Confinfo.h
  support/ShowGoUrl.cpp support/ShowGoUrl.h
  support/Splash.cpp support/Splash.h
)
