# Sources of src/controls
target_sources(quillary_gui PRIVATE
  controls/Graphp.cpp controls/Graphp.h
  controls/Ring.cpp controls/Ring.h
  controls/ScreenReaderLabels.cpp controls/ScreenReaderLabels.h
  controls/UrlLabel.cpp controls/UrlLabel.h
  controls/WindowFit.cpp controls/WindowFit.h
)
