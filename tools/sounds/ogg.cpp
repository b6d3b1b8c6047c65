/*
 * Encodes two-channel float samples into an Ogg Vorbis file in one pass. Samples go through the
 * Vorbis analysis state in chunks, come out as blocks, then packets, and the Ogg stream gathers
 * those into pages for WritePage. A failed write doesn't stop the encoding; it only turns the
 * final result false.
 */
#include "tools/sounds/ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace {

bool WritePage(std::FILE* file, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, file) == static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const Stereo& music, int rate, float quality) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, rate, quality) != 0) {
    vorbis_info_clear(&info);
    std::fclose(file);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", "Night watch");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x5A5A4144);

  bool ok = true;
  ogg_packet header, commentHeader, codeHeader;
  // The three headers must come first, in this order. Flushing them forces out even a part-filled
  // page, so that audio starts on a fresh one, as Vorbis requires.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) ok = WritePage(file, page) && ok;

  const size_t chunk = 4096;
  size_t position = 0;
  bool ended = false;
  while (!ended) {
    // Tested before position moves, so one extra pass follows the last samples: 10000 samples go
    // as 4096, 4096, 1808, then 0. That zero count tells the encoder the stream ends. Empty music
    // goes straight to it.
    ended = position == music.size();
    const size_t count = std::min(chunk, music.size() - position);
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      std::copy_n(music.left.begin() + position, count, buffer[0]);
      std::copy_n(music.right.begin() + position, count, buffer[1]);
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      position += count;
    }
    // One chunk may complete several blocks or none, so drain until the encoder wants more input.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) ok = WritePage(file, page) && ok;
      }
    }
  }

  while (ogg_stream_flush(&stream, &page) != 0) ok = WritePage(file, page) && ok;

  // The info goes last because the analysis state still points to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // Closing writes out buffered data, so it can fail too; it stands first so that it runs even
  // after an earlier failure.
  ok = std::fclose(file) == 0 && ok;
  return ok;
}
