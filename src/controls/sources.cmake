# Sources of src/controls
target_sources(quillary_gui PRIVATE
  controls/Announcer.cpp controls/Announcer.h
  controls/Graphp.cpp controls/Graphp.h
  controls/Ring.cpp controls/Ring.h
  controls/ScreenReaderLabels.cpp controls/ScreenReaderLabels.h
  controls/SecretBoxes.cpp controls/SecretBoxes.h
  controls/TextAccessible.cpp controls/TextAccessible.h
  controls/UrlLabel.cpp controls/UrlLabel.h
  controls/WindowFit.cpp controls/WindowFit.h
)
