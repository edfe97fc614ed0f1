<%@ page language="java" import="java.util.*,java.text.NumberFormat" contentType="text/html; charset=UTF-8" session="true" buffer="16kb" errorPage="error.jsp" %>
<%@ taglib uri="/WEB-INF/shop.tld" prefix="shop" %>
<%@ include file="header.jspf" %>
<jsp:useBean id="cart" class="harbour.Cart" scope="session" />
<jsp:setProperty name="cart" property="*" />
<%
    String action = request.getParameter("action");
    NumberFormat money = NumberFormat.getCurrencyInstance(Locale.UK);
    if ("checkout".equals(action) && cart.getCount() == 0) {
%>
<jsp:forward page="index.html" />
<%
    }
%>
<HTML>
<HEAD>
<TITLE>Harbour Books - Shop</TITLE>
<LINK REL="stylesheet" TYPE="text/css" HREF="style.css">
</HEAD>
<BODY BGCOLOR="#FFFFFF">
<H1>Your basket</H1>
<P>You have <jsp:getProperty name="cart" property="count" /> items, total <%= money.format(cart.getTotal()) %>.</P>
<shop:bookList category="sea" max="5">
  <P CLASS="note">Recommended for you</P>
</shop:bookList>
<TABLE BORDER="1" CELLPADDING="3" WIDTH="<%= cart.getCount() > 3 ? "100%" : "60%" %>">
<% for (Iterator it = cart.getItems().iterator(); it.hasNext(); ) {
       harbour.Item item = (harbour.Item) it.next(); %>
  <TR>
    <TD><A HREF="book.jsp?isbn=<%= item.getIsbn() %>" TITLE='<%= item.getTitle() %>'><%= item.getTitle() %></A></TD>
    <TD CLASS="price"><%= money.format(item.getPrice()) %></TD>
  </TR>
<% } %>
</TABLE>
<FORM NAME="checkout" ACTION="shop.jsp" METHOD="post">
  <INPUT TYPE="hidden" NAME="action" VALUE="checkout">
  <P>Voucher: <INPUT TYPE="text" NAME="voucher" VALUE="<%= cart.getVoucher() == null ? "" : cart.getVoucher() %>" SIZE="10"></P>
  <P><INPUT TYPE="checkbox" NAME="newsletter" VALUE="yes" <%= cart.isSubscribed() ? "CHECKED" : "" %>> Send me the newsletter</P>
  <P><INPUT TYPE="submit" VALUE="Check out"></P>
</FORM>
<jsp:include page="footer.html" flush="true" />
<%-- The footer is plain HTML so that the design view can show it. --%>
</BODY>
</HTML>
