/*
 * Runs the libvorbis encoder over a generated sine and collects the Ogg pages in a byte vector.
 * Samples pass from the analysis buffer into blocks, blocks into packets and packets into pages,
 * and each stage is drained before the next input goes in.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <cmath>

namespace holm::test {

namespace {

// The page points into memory of the Ogg stream that later calls may reuse, so its bytes are
// copied right away.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeOggTone(long frames, int channels, int rate) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, channels, rate, 0.3f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 7);

  std::vector<uint8_t> out;
  ogg_packet header, commentHeader, codeHeader;
  // The three header packets must come first and in this order. Flushing them makes the audio
  // start on a fresh page, as Vorbis in Ogg requires.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

  float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(frames));
  for (long i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) buffer[c][i] = 0.3f * static_cast<float>(std::sin(2 * M_PI * 440.0 * i / rate));
  vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
  // Writing 0 frames marks the end of the input; without it the last blocks would not come out.
  vorbis_analysis_wrote(&dsp, 0);

  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page)) AppendPage(out, page);
    }
  }
  while (ogg_stream_flush(&stream, &page)) AppendPage(out, page);

  // The info goes last, since the encoder state still refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace holm::test
