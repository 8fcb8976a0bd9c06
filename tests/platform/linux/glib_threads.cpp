// GLib and the libraries on it are not built for the thread checker, and order their own threads with futexes and
// atomics that it cannot see. So it ignores what these libraries do themselves; our code, also where GLib calls it,
// stays checked.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libglib-2.0.so.0\n"
         "called_from_lib:libgobject-2.0.so.0\n"
         "called_from_lib:libgio-2.0.so.0\n"
         "called_from_lib:libdconfsettings.so\n"
         "called_from_lib:libfontconfig.so.1\n";
}

// GLib's mutex functions jump on into the system's, so the checker takes the call for one of their caller's. A mutex
// that GLib itself locks, which is ignored, and another library unlocks would be reported as unlocked while free.
extern "C" const char* __tsan_default_options() {
  return "report_mutex_bugs=0";
}
