// The GStreamer plug-in that lets WebKit play "orvvideo://" addresses; see ../video_socket.h.

#include <gst/base/gstbasesrc.h>

#include <algorithm>
#include <utility>

#include "shell/webkitgtk/programs/video_reader.h"
#include "shell/webkitgtk/video_wire.h"

namespace orvane {
namespace {

// GObject allocates this as zeroed memory and runs no C++ constructors, hence the plain pointers.
// The parent must come first, so that a pointer to the source is also one to its GstBaseSrc.
struct OrvaneVideoSource {
  GstBaseSrc parent;
  gchar* uri;
  VideoReader* reader;  // between start and stop
};

struct OrvaneVideoSourceClass {
  GstBaseSrcClass parent;
};

OrvaneVideoSource& self(gpointer object) {
  return *static_cast<OrvaneVideoSource*>(object);
}

gboolean start(GstBaseSrc* source) {
  g_autoptr(GstUri) uri = gst_uri_from_string(self(source).uri);
  g_autofree gchar* path = gst_uri_get_path_string(uri);
  auto reader = VideoReader::open(path ? path : "");
  if (!reader) {
    GST_ELEMENT_ERROR(source, RESOURCE, NOT_FOUND, (nullptr), ("%s is not served", self(source).uri));
    return false;
  }
  self(source).reader = new VideoReader(std::move(*reader));
  return true;
}

gboolean stop(GstBaseSrc* source) {
  // Leaves null behind, so that get_size answers false after a stop instead of reading a deleted
  // reader.
  delete std::exchange(self(source).reader, nullptr);
  return true;
}

gboolean get_size(GstBaseSrc* source, guint64* size) {
  if (self(source).reader) *size = self(source).reader->size();
  return self(source).reader != nullptr;
}

// GStreamer calls this between start and stop, when the reader is set. In a video of 1000000 bytes
// read in blocks of 262144, the fourth block starts at 786432 and gets the remaining 213568; the
// next call, at 1000000, reports the end.
GstFlowReturn fill(GstBaseSrc* source, guint64 offset, guint length, GstBuffer* buffer) {
  VideoReader& reader = *self(source).reader;
  // Must come before the subtraction below, which is unsigned and would wrap around for an offset
  // past the end.
  if (offset >= reader.size()) return GST_FLOW_EOS;
  const std::size_t count = std::min<guint64>(length, reader.size() - offset);

  GstMapInfo memory;
  if (!gst_buffer_map(buffer, &memory, GST_MAP_WRITE)) return GST_FLOW_ERROR;
  const bool filled = reader.read(offset, {memory.data, count});
  gst_buffer_unmap(buffer, &memory);
  if (!filled) {
    GST_ELEMENT_ERROR(source, RESOURCE, READ, (nullptr), ("%s is no longer served", self(source).uri));
    return GST_FLOW_ERROR;
  }
  // The buffer came with room for `length` bytes, so the last one has to be cut to what was read.
  gst_buffer_set_size(buffer, static_cast<gssize>(count));
  GST_BUFFER_OFFSET(buffer) = offset;
  GST_BUFFER_OFFSET_END(buffer) = offset + count;
  return GST_FLOW_OK;
}

void init_uri_handler(GstURIHandlerInterface* handler) {
  // Static, because the pointer handed out below outlives the call; the null ends the list.
  static constexpr const gchar* protocols[] = {video_wire::scheme, nullptr};
  handler->get_type = [](GType) { return GST_URI_SRC; };
  handler->get_protocols = [](GType) { return +protocols; };
  handler->get_uri = [](GstURIHandler* source) { return g_strdup(self(source).uri); };
  handler->set_uri = [](GstURIHandler* source, const gchar* uri, GError**) -> gboolean {
    // The new address is copied before the old one is freed, so being given its own current string
    // does no harm.
    g_free(std::exchange(self(source).uri, g_strdup(uri)));
    return true;
  };
}

// Besides the type itself this defines orvane_video_source_parent_class, which finalize needs, and
// expects the init and class_init functions below under exactly these names.
G_DEFINE_TYPE_WITH_CODE(OrvaneVideoSource, orvane_video_source, GST_TYPE_BASE_SRC,
                        G_IMPLEMENT_INTERFACE(GST_TYPE_URI_HANDLER, init_uri_handler))

void orvane_video_source_init(OrvaneVideoSource* source) {
  // Four such blocks fit into one piece of the reader, so most calls of a sequential read need no
  // connection.
  gst_base_src_set_blocksize(&source->parent, 256 * 1024);
}

void orvane_video_source_class_init(OrvaneVideoSourceClass* type) {
  static GstStaticPadTemplate pad = GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);
  gst_element_class_add_static_pad_template(GST_ELEMENT_CLASS(type), &pad);
  gst_element_class_set_static_metadata(GST_ELEMENT_CLASS(type), "Orvane video source", "Source",
                                        "Reads a wallpaper video from the running program", "Orvane");
  type->parent.start = start;
  type->parent.stop = stop;
  type->parent.get_size = get_size;
  // fill takes any offset within the video, so a demuxer may jump, for instance to an index at the
  // end.
  type->parent.is_seekable = [](GstBaseSrc*) -> gboolean { return true; };
  type->parent.fill = fill;
  G_OBJECT_CLASS(type)->finalize = [](GObject* source) {
    g_free(self(source).uri);
    // The base class has its own state to tear down, so its finalize has to run as well, and last.
    G_OBJECT_CLASS(orvane_video_source_parent_class)->finalize(source);
  };
}

gboolean register_source(GstPlugin* plugin) {
  return gst_element_register(plugin, "orvvideosrc", GST_RANK_PRIMARY, orvane_video_source_get_type());
}

}  // namespace
}  // namespace orvane

#define PACKAGE "orvane"
GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, orvvideo, "Wallpaper videos of Orvane Pro",
                  orvane::register_source, "1", GST_LICENSE_UNKNOWN, PACKAGE, "Orvane Pro")
