# Sources of src/calendar: the calendar grid and the Select Date window.
target_sources(quillary_gui PRIVATE
  calendar/Calendar.cpp calendar/Calendar.h
  calendar/CalendarWithGlyphs.cpp calendar/CalendarWithGlyphs.h
  calendar/DateSelector.cpp calendar/DateSelector.h
)
