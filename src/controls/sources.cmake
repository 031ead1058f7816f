# Sources of src/controls: small widgets the windows share.
target_sources(quillary_gui PRIVATE
  controls/Announcer.cpp controls/Announcer.h
  controls/GraphicPanel.cpp controls/GraphicPanel.h
  controls/RingPanel.cpp controls/RingPanel.h
  controls/ScreenReaderLabels.cpp controls/ScreenReaderLabels.h
  controls/SecretBoxes.cpp controls/SecretBoxes.h
  controls/UrlLabel.cpp controls/UrlLabel.h
  controls/WindowFit.cpp controls/WindowFit.h
)
